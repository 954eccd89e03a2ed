#pragma once
// One frame's drawing as a list of commands, back to front, each with the
// pixels it can touch and a fingerprint of everything that decides how it
// looks. Comparing two frames' lists tells which pixels changed, so only
// those are drawn again and a frame where nothing moved is not drawn at all.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL_render.h>

#include "platform/scene/node.h"

namespace ff::sdl {

struct DrawCommand {
    // Who drew it: the same node's n-th shape keeps its key from frame to frame.
    std::uint64_t key = 0;
    std::uint64_t fingerprint = 0;
    SDL_Rect bounds{};  // window pixels it may touch, inside `clip`
    SDL_Rect clip{};
    // A quad: the local rectangle [min, min + size] mapped by `world`.
    Affine2 world;
    Vec2 min{0, 0}, size{0, 0};
    SDL_Texture* texture = nullptr;  // nullptr: a colour fill
    SDL_Color color{};
    // A ribbon instead when `vertexCount` > 0: its triangles' vertices.
    int firstVertex = 0, vertexCount = 0;
};

class DrawList {
  public:
    void clear();
    // Later commands are `owner`'s; their keys count up from here.
    void setOwner(const void* owner);

    // `corners` are the quad's window pixels, for its bounds.
    void addQuad(const Affine2& world, Vec2 min, Vec2 size, SDL_Texture* texture, SDL_Color color,
                 const Vec2 (&corners)[4], const SDL_Rect& clip);
    // A triangle strip's vertices in window pixels, two per ribbon point.
    void addRibbon(const std::vector<SDL_Vertex>& vertices, const SDL_Rect& clip);

    const std::vector<DrawCommand>& commands() const { return commands_; }
    const std::vector<SDL_Vertex>& vertices() const { return vertices_; }

  private:
    void finish(DrawCommand& c, Vec2 lo, Vec2 hi, std::uint64_t extra);

    std::vector<DrawCommand> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::uint64_t owner_ = 0;
    std::uint64_t ordinal_ = 0;
};

// The pixels that differ between the last frame's list and this one: every
// command that appeared, went, moved in the order or looks different, where
// it is now and where it was.
class ChangeTracker {
  public:
    // At most this many rectangles come out; more are merged.
    static constexpr std::size_t kMaxRects = 32;

    // Replaces `out` with the changed rectangles (none: the frame is the
    // same as the last) and remembers `now` for the next call.
    void compare(const DrawList& now, std::vector<SDL_Rect>& out);

    // A fingerprint of the first `count` commands of `list`.
    static std::uint64_t prefixPrint(const DrawList& list, std::size_t count) {
        return rangePrint(list, 0, count);
    }
    // The same of the commands [from, to).
    static std::uint64_t rangePrint(const DrawList& list, std::size_t from, std::size_t to);
    // The next comparison reports `area` as changed whatever the list says.
    void invalidate(const SDL_Rect& area);

    // A command unchanged for this many frames is taken as still.
    static constexpr int kStillFrames = 30;
    // How many commands at the bottom of the last compared list are still.
    std::size_t stillCount() const { return still_; }
    // For each command of the last compared list, the frames it has been unchanged.
    const std::vector<int>& unchanged() const { return unchanged_; }

  private:
    struct Seen {
        std::uint64_t fingerprint;
        SDL_Rect bounds;
        int unchanged;  // frames
    };
    std::unordered_map<std::uint64_t, Seen> last_, now_;
    std::vector<SDL_Rect> forced_;
    std::vector<int> unchanged_;
    std::size_t still_ = 0;
};

// Merges rectangles whose union is no larger than the two (they overlap
// much), then the pairs that add the least area, until at most `most` are left.
void mergeRects(std::vector<SDL_Rect>& rects, std::size_t most);

}  // namespace ff::sdl

// Changed places gathered into few rectangles: none may lose a changed
// pixel (it would stay stale on screen), and the count stays bounded.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/sdl/draw_list.h"

namespace ff::sdl {
namespace {

bool covered(const SDL_Rect& r, const std::vector<SDL_Rect>& by) {
    // Every pixel of r lies in one of `by` (rectangles may share the work).
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            const SDL_Point p{x, y};
            bool in = false;
            for (const SDL_Rect& b : by) in = in || SDL_PointInRect(&p, &b);
            if (!in) return false;
        }
    return true;
}

std::vector<SDL_Rect> scattered(int n, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> x(0, 1800), y(0, 1000), side(4, 90);
    std::vector<SDL_Rect> out;
    for (int i = 0; i < n; ++i) out.push_back({x(random), y(random), side(random), side(random)});
    return out;
}

TEST(MergeRects, NothingChangedIsLostAndTheCountStaysBounded) {
    struct Case {
        const char* what;
        std::vector<SDL_Rect> rects;
        std::size_t most;
        std::size_t expected;  // 0: any count up to `most`
    } cases[] = {
        {"apart, few", {{0, 0, 10, 10}, {100, 100, 10, 10}}, 8, 2},
        {"one inside another", {{0, 0, 100, 100}, {10, 10, 5, 5}}, 8, 1},
        {"nearly the same place", {{0, 0, 100, 100}, {2, 2, 100, 100}}, 8, 1},
        {"more than allowed", scattered(40, 1), 8, 0},
        {"far more than allowed", scattered(400, 2), 8, 0},
    };
    for (const Case& c : cases) {
        std::vector<SDL_Rect> merged = c.rects;
        mergeRects(merged, c.most);
        EXPECT_LE(merged.size(), c.most) << c.what;
        if (c.expected) {
            EXPECT_EQ(merged.size(), c.expected) << c.what;
        }
        for (const SDL_Rect& r : c.rects) EXPECT_TRUE(covered(r, merged)) << c.what;
    }
}

}  // namespace
}  // namespace ff::sdl

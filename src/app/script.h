#pragma once
// Timed input for whole-game runs (--script FILE), headless or windowed.
// One command a line (README.md, "Scripted play"):
//   wait 1.5                  let 1.5 s of frame time pass
//   press 960 540             pointer down at a point of a 1920 x 1080 screen
//   press Canvas/Buttons/Play pointer down on the centre of that node
//   move X Y | move PATH      pointer moves (held or not)
//   release                   pointer up
//   tap X Y | tap PATH        press, then release in the next frame
//   key Enter                 a key pressed, released in the next frame
//   keydown NAME | keyup NAME a key goes down | comes up
//   back                      the back key ("Cancel")
//   quit                      end the run (after the pause notification)
//   # a comment
// Each input command takes one frame.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/engine.h"

namespace ff {

class Script {
  public:
    // Parses a whole script; nothing, with "FILE:LINE: what" in `error`, if
    // a line is not a command.
    static std::optional<Script> parse(std::string_view text, const std::string& fileName,
                                       std::string& error);
    static std::optional<Script> load(const std::string& path, std::string& error);

    // At the input step of every frame: carries out what is due.
    void apply(Engine& engine);
    bool finished() const { return next_ >= steps_.size(); }
    // Commands that could not act (a node path that is not there).
    int failures() const { return failures_; }

  private:
    enum class Kind { Wait, Press, Move, Release, KeyDown, KeyUp, Back, Quit };
    struct Step {
        Kind kind = Kind::Wait;
        int line = 0;
        float seconds = 0;
        Vec2 point{0, 0};  // on a 1920 x 1080 screen
        std::string path;  // instead of the point, when not empty
        Key key = Key::Enter;
    };
    bool pointOf(Engine& engine, const Step& step, Vec2& out);

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    double mark_ = 0;  // unscaled time the next wait counts from
    int failures_ = 0;
};

}  // namespace ff

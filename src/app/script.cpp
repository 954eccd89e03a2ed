/*
 * Turns a text script into a list of timed input steps and plays them into the engine's input
 * state as frames go by. Loading reads the file and passes its text to the parser, which refuses
 * the whole script at the first bad line, before any step has run. apply() then walks the list
 * with next_, while mark_ holds the time that the next wait counts from. Node paths are looked up
 * only when their step is due, and a missing node is counted as a failure without stopping the
 * run.
 */
#include "app/script.h"

#include <charconv>
#include <sstream>

#include "platform/base/app.h"
#include "platform/base/log.h"
#include "platform/base/screen.h"
#include "platform/headless/headless.h"
#include "platform/storage/storage.h"

namespace ff {
namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // The carriage return goes too, so a file with CRLF line ends parses the same.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

bool number(std::string_view s, float& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text has to be the number: '1.5s' reads as 1.5 but leaves the 's' over, so it is
    // refused.
    return ec == std::errc() && end == s.data() + s.size();
}

// "X Y" as two numbers, or else a node path (which may hold spaces).
bool target(std::string_view args, Vec2& point, std::string& path) {
    if (args.empty()) return false;
    std::size_t space = args.find_first_of(" \t");
    if (space != std::string_view::npos) {
        float x = 0, y = 0;
        if (number(args.substr(0, space), x) && number(trim(args.substr(space + 1)), y)) {
            point = {x, y};
            return true;
        }
    }
    // A point needs two numbers, so 'Big Button/Icon 2' ends up here, and so does a lone '960'. A
    // path that stays empty is what tells pointOf() to use the point.
    path = std::string(args);
    return true;
}

}  // namespace

std::optional<Script> Script::parse(std::string_view text, const std::string& fileName,
                                    std::string& error) {
    Script script;
    int lineNumber = 0;
    std::istringstream in{std::string(text)};
    for (std::string raw; std::getline(in, raw);) {
        // Blank lines and comments are counted as well, so the number in an error matches the
        // file.
        ++lineNumber;
        std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') continue;
        std::size_t space = line.find_first_of(" \t");
        std::string_view command = line.substr(0, space);
        std::string_view args = space == std::string_view::npos ? "" : trim(line.substr(space + 1));
        auto fail = [&](const std::string& what) {
            error = fileName + ":" + std::to_string(lineNumber) + ": " + what;
            return std::nullopt;
        };
        Step step;
        step.line = lineNumber;
        if (command == "wait") {
            if (!number(args, step.seconds) || step.seconds < 0)
                return fail("wait needs seconds, e.g. 'wait 1.5'");
        } else if (command == "press" || command == "move" || command == "tap") {
            step.kind = command == "move" ? Kind::Move : Kind::Press;
            if (!target(args, step.point, step.path))
                return fail(std::string(command) + " needs X Y or a node path");
        } else if (command == "key" || command == "keydown" || command == "keyup") {
            std::optional<Key> key = keyNamed(args);
            if (!key)
                return fail(std::string(command) +
                            " needs a key: Left, Right, Up, Down, Tab, Shift, Enter, Space, "
                            "Escape or Backspace");
            step.kind = command == "keyup" ? Kind::KeyUp : Kind::KeyDown;
            step.key = *key;
        } else if (command == "release" || command == "back" || command == "quit") {
            if (!args.empty()) return fail(std::string(command) + " takes nothing after it");
            step.kind = command == "release" ? Kind::Release
                        : command == "back"  ? Kind::Back
                                             : Kind::Quit;
        } else {
            return fail("unknown command '" + std::string(command) + "'");
        }
        script.steps_.push_back(step);
        if (command == "tap" || command == "key") {
            step.kind = command == "tap" ? Kind::Release : Kind::KeyUp;
            script.steps_.push_back(step);
        }
    }
    return script;
}

std::optional<Script> Script::load(const std::string& path, std::string& error) {
    auto text = readFile(path);
    if (!text) {
        error = "cannot read the script " + path;
        return std::nullopt;
    }
    return parse(*text, path, error);
}

// Both axes scale by the height alone: on a screen half of kCanvasHeight high, 960 540 becomes 480
// 270. On failure `out` is left untouched.
bool Script::pointOf(Engine& engine, const Step& step, Vec2& out) {
    if (step.path.empty()) {
        // Script points are on a 1920 x 1080 screen, whatever the window's size.
        out = step.point * (static_cast<float>(Screen::height()) / Screen::kCanvasHeight);
        return true;
    }
    Node* n = engine.find(step.path);
    if (!n) {
        Log::warning("Script line " + std::to_string(step.line) + ": no node " + step.path);
        ++failures_;
        return false;
    }
    out = Headless::screenPointOf(*n);
    return true;
}

void Script::apply(Engine& engine) {
    InputState& input = engine.input();
    const double now = engine.clock().unscaledTime;
    while (next_ < steps_.size()) {
        const Step& step = steps_[next_];
        if (step.kind == Kind::Wait) {
            // Waits count from the frame of the command before, so waits in
            // a row add up exactly. Frame times add up with rounding: a wait
            // due now is over.
            const double until = mark_ + step.seconds;
            if (now + 1e-6 < until) return;
            // The due time, not the current one: after a command at 2.0, 'wait 1.5' and 'wait 0.5'
            // end at 3.5 and 4.0 even if the first is noticed at 3.51.
            mark_ = until;
            ++next_;
            continue;
        }
        // Moving on before acting uses up a step whose node is missing, instead of trying it again
        // in each frame.
        ++next_;
        mark_ = now;
        Vec2 p;
        switch (step.kind) {
            case Kind::Press:
            case Kind::Move:
                // Without a node the pointer and `held` stay as they were; the release half of a
                // failed tap still runs.
                if (!pointOf(engine, step, p)) break;
                input.pointer = p;
                if (step.kind == Kind::Press) input.held = true;
                break;
            case Kind::Release:
                input.held = false;
                break;
            case Kind::KeyDown:
            case Kind::KeyUp:
                input.setKey(step.key, step.kind == Kind::KeyDown);
                break;
            case Kind::Back:
                input.cancelPressed = true;
                break;
            case Kind::Quit:
                App::quit();
                break;
            case Kind::Wait:
                break;
        }
        return;  // one input command a frame
    }
}

}  // namespace ff

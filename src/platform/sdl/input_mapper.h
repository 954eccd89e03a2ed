#pragma once
// Turns SDL events into the engine's input: the one pointer (mouse or the
// first finger, never both for one tap), keys and gamepads (key_mapper.h),
// and window notices.
#include <deque>
#include <vector>

#include <SDL_events.h>

#include "platform/base/input.h"
#include "platform/sdl/key_mapper.h"
#include "platform/sdl/viewport.h"

namespace ff::sdl {

// What the front end must act on, in the order the events came.
enum class Notice { FocusLost, FocusGained, Paused, Resumed, Quit, ToggleFullscreen };

// Lines a key scrolls (Up, Down, Page Up, Page Down); 0 for other keys.
inline constexpr float kPageLines = 6;
float scrollKeyLines(SDL_Keycode key);

class InputMapper {
  public:
    // The window's size in its own coordinates (those of mouse events) and
    // in pixels (those of the drawn area), and where the canvas lies in it.
    void setWindow(int pointsWidth, int pointsHeight, int pixelWidth, int pixelHeight,
                   const Viewport& viewport);

    // Takes one event; notices it causes are appended to `out`.
    void handle(const SDL_Event& event, std::vector<Notice>& out);

    // Once per frame: moves the pointer and changes `held` at most once (at
    // the place it happened), so a press and its release that came between
    // two frames are seen in two frames. The keys are handed over too.
    void apply(InputState& input);

    bool pointerBusy() const { return source_ != Source::None; }

  private:
    enum class Source { None, Mouse, Finger };
    struct Step {
        Vec2 screen;
        bool held;
        bool edge;  // the button changed here
    };
    void move(Vec2 windowPixels);
    void button(Vec2 windowPixels, bool held);
    Vec2 fromPoints(int x, int y) const;
    Vec2 fromTouch(float nx, float ny) const;
    void setPaused(bool paused, std::vector<Notice>& out);
    void setFocused(bool focused, std::vector<Notice>& out);

    Viewport viewport_;
    float pointScaleX_ = 1, pointScaleY_ = 1;
    int pixelWidth_ = 1920, pixelHeight_ = 1080;

    Source source_ = Source::None;
    SDL_FingerID finger_ = 0;
    bool held_ = false;  // as last queued
    std::deque<Step> steps_;
    KeyMapper keys_;
    float scroll_ = 0;  // lines, as InputState::scrollPending
    bool paused_ = false;
    bool focused_ = true;
};

}  // namespace ff::sdl

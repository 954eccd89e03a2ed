/*
 * Sorts SDL events into pointer steps, scroll lines, keys and notices. Positions become window
 * pixels, then go through the viewport and wait in steps_; source_ remembers whether the mouse or
 * one finger has the pointer, and the other is ignored until it lets go. apply() takes the queue
 * up to a press or release per frame, while notices go straight to the caller of handle(). Steps
 * are converted as they are queued, so setWindow() has to run before the events that follow a
 * change of size.
 */
#include "platform/sdl/input_mapper.h"

#include <SDL_touch.h>

namespace ff::sdl {

void InputMapper::setWindow(int pointsWidth, int pointsHeight, int pixelWidth, int pixelHeight,
                            const Viewport& viewport) {
    viewport_ = viewport;
    pixelWidth_ = pixelWidth;
    pixelHeight_ = pixelHeight;
    // HiDPI: mouse events come in window points, drawing is in pixels.
    pointScaleX_ = pointsWidth > 0 ? static_cast<float>(pixelWidth) / pointsWidth : 1.0f;
    // A window reported with no height gets a scale of 1 instead of a division by zero.
    pointScaleY_ = pointsHeight > 0 ? static_cast<float>(pixelHeight) / pointsHeight : 1.0f;
}

// The half aims at the middle of a point, not its corner: with 800 points across 1600 pixels the
// scale is 2, and x = 10 gives 10.5 * 2 = 21, the middle of the pixels from 20 to 22.
Vec2 InputMapper::fromPoints(int x, int y) const {
    return {(static_cast<float>(x) + 0.5f) * pointScaleX_,
            (static_cast<float>(y) + 0.5f) * pointScaleY_};
}

// SDL gives touches as fractions of the window, so the point scale plays no part: 0.5 of 1920
// pixels is 960.
Vec2 InputMapper::fromTouch(float nx, float ny) const {
    return {nx * static_cast<float>(pixelWidth_), ny * static_cast<float>(pixelHeight_)};
}

void InputMapper::move(Vec2 windowPixels) {
    Vec2 screen = viewport_.toScreen(windowPixels);
    // Moves replace each other, but never the place of a press or release.
    if (!steps_.empty() && !steps_.back().edge)
        steps_.back().screen = screen;
    else
        steps_.push_back({screen, held_, false});
}

void InputMapper::button(Vec2 windowPixels, bool held) {
    steps_.push_back({viewport_.toScreen(windowPixels), held, true});
    // This follows the queue, not the frame: moves queued after a press carry held = true even
    // before apply() has reached that press.
    held_ = held;
}

// Several events can tell of one pause, such as a minimize and then a move to the background; a
// notice goes out just when the state changes.
void InputMapper::setPaused(bool paused, std::vector<Notice>& out) {
    if (paused == paused_) return;
    paused_ = paused;
    out.push_back(paused ? Notice::Paused : Notice::Resumed);
}

void InputMapper::setFocused(bool focused, std::vector<Notice>& out) {
    if (focused == focused_) return;
    focused_ = focused;
    out.push_back(focused ? Notice::FocusGained : Notice::FocusLost);
}

float scrollKeyLines(SDL_Keycode key) {
    switch (key) {
        case SDLK_UP:
            return 1;
        case SDLK_DOWN:
            return -1;
        case SDLK_PAGEUP:
            return kPageLines;
        case SDLK_PAGEDOWN:
            return -kPageLines;
        default:
            return 0;
    }
}

void InputMapper::handle(const SDL_Event& e, std::vector<Notice>& out) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // SDL repeats touches as mouse events; the finger already counted.
            if (e.motion.which == SDL_TOUCH_MOUSEID || source_ == Source::Finger) return;
            move(fromPoints(e.motion.x, e.motion.y));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // A press made while a finger is down is dropped. Its release is dropped too, even if
            // the finger has lifted by then, because source_ is not Mouse; so a release is queued
            // just for a press that was.
            if (source_ == Source::Finger || (down && source_ == Source::Mouse)) return;
            if (!down && source_ != Source::Mouse) return;
            source_ = down ? Source::Mouse : Source::None;
            button(fromPoints(e.button.x, e.button.y), down);
            return;
        }
        case SDL_FINGERDOWN:
            // SDL can also repeat the mouse as touches, which are skipped here. A second finger
            // finds source_ taken and stays ignored until it is put down anew.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || source_ != Source::None) return;
            source_ = Source::Finger;
            finger_ = e.tfinger.fingerId;
            button(fromTouch(e.tfinger.x, e.tfinger.y), true);
            return;
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (source_ != Source::Finger || e.tfinger.fingerId != finger_) return;
            if (e.type == SDL_FINGERMOTION) {
                move(fromTouch(e.tfinger.x, e.tfinger.y));
            } else {
                source_ = Source::None;
                button(fromTouch(e.tfinger.x, e.tfinger.y), false);
            }
            return;
        case SDL_MOUSEWHEEL:
            scroll_ += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            return;
        case SDL_KEYDOWN:
            // Arrows and page keys also scroll a page that takes lines; held ones repeat.
            if (const float lines = scrollKeyLines(e.key.keysym.sym)) scroll_ += lines;
            if (!e.key.repeat && e.key.keysym.sym == SDLK_F11) {
                out.push_back(Notice::ToggleFullscreen);
                return;
            }
            // Repeats have scrolled above but change nothing in here. The arrows thus both scroll
            // and count as held keys.
            keys_.handle(e);
            return;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    setFocused(false, out);
                    return;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    setFocused(true, out);
                    return;
                case SDL_WINDOWEVENT_MINIMIZED:
                    setPaused(true, out);
                    return;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    setPaused(false, out);
                    return;
                case SDL_WINDOWEVENT_CLOSE:
                    out.push_back(Notice::Quit);
                    return;
                default:
                    return;
            }
        case SDL_APP_WILLENTERBACKGROUND:
            setPaused(true, out);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            setPaused(false, out);
            return;
        case SDL_QUIT:
            out.push_back(Notice::Quit);
            return;
        default:
            keys_.handle(e);
            return;
    }
}

// For a queue of move A, press B, move C, release D, the first frame ends at B with held true and
// the second at D with held false; C is passed over. With an empty queue the pointer and held stay
// as they were.
void InputMapper::apply(InputState& input) {
    // Moves up to the first press or release; what follows waits for the
    // next frame, so the press is seen where it went down and a press and
    // its release between two frames are seen in two frames.
    while (!steps_.empty()) {
        const Step s = steps_.front();
        steps_.pop_front();
        input.pointer = s.screen;
        input.held = s.held;
        if (s.edge) break;
    }
    keys_.apply(input);
    input.scrollPending += scroll_;
    scroll_ = 0;
}

}  // namespace ff::sdl

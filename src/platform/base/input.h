#pragma once
// The single pointer (mouse or one touch), the "Cancel" button (Escape, the
// back key) and the axes "Mouse X" / "Mouse Y". Front ends and the headless
// driver feed it; game code reads it.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/base/math.h"

namespace ff {

// The keys play without a pointer listens to, whether they come from the
// keyboard, a gamepad or a script. Escape and Backspace are the back key.
enum class Key : std::uint8_t {
    Left,
    Right,
    Up,
    Down,
    Tab,
    Shift,
    Enter,
    Space,
    Escape,
    Backspace
};
inline constexpr int kKeyCount = 10;
// The key of a script's name for it ("Left", "Enter", ...); nothing for another name.
std::optional<Key> keyNamed(std::string_view name);

class Input {
  public:
    // Pointer position in screen pixels, origin at the bottom-left.
    static Vec2 mousePosition();
    static bool getMouseButtonDown(int button = 0);  // went down this frame
    static bool getMouseButton(int button = 0);      // held
    static bool getMouseButtonUp(int button = 0);    // went up this frame
    // "Mouse X" / "Mouse Y": pointer movement in pixels since the last physics step.
    static float getAxis(std::string_view axis);
    // "Cancel": pressed this frame.
    static bool getButtonDown(std::string_view button);
    // Lines to scroll this frame (mouse wheel, arrow and page keys); more
    // than 0 brings what is above into view.
    static float scrollLines();
    static bool multiTouchEnabled();
    static void setMultiTouchEnabled(bool on);
};

// Fed by the front end before each frame.
struct InputState {
    Vec2 pointer{0, 0};
    bool held = false;
    bool cancelPressed = false;  // a press of "Cancel" waiting for the next frame
    float scrollPending = 0;     // lines waiting for the next frame
    bool multiTouch = true;
    std::uint32_t keys = 0;  // held keys, one bit per Key

    void setKey(Key k, bool held) {
        const std::uint32_t bit = 1u << static_cast<int>(k);
        keys = held ? keys | bit : keys & ~bit;
    }
    bool keyHeld(Key k) const { return keys >> static_cast<int>(k) & 1u; }
    bool keyWentDown(Key k) const { return keysDown >> static_cast<int>(k) & 1u; }
    bool keyWentUp(Key k) const { return keysUp >> static_cast<int>(k) & 1u; }

    // Derived once per frame by the engine.
    bool prevHeld = false;
    bool wentDown = false;
    bool wentUp = false;
    bool cancelThisFrame = false;
    std::uint32_t prevKeys = 0;
    std::uint32_t keysDown = 0;  // went down this frame
    std::uint32_t keysUp = 0;
    float scrollThisFrame = 0;
    Vec2 pointerAtLastPhysicsStep{0, 0};
    Vec2 axes{0, 0};
};

}  // namespace ff

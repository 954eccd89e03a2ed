#pragma once
// The single pointer (mouse or one touch), the "Cancel" button (Escape, the
// back key) and the axes "Mouse X" / "Mouse Y". Front ends and the headless
// driver feed it; game code reads it.
#include <string_view>

#include "platform/base/math.h"

namespace ff {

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

    // Derived once per frame by the engine.
    bool prevHeld = false;
    bool wentDown = false;
    bool wentUp = false;
    bool cancelThisFrame = false;
    float scrollThisFrame = 0;
    Vec2 pointerAtLastPhysicsStep{0, 0};
    Vec2 axes{0, 0};
};

}  // namespace ff

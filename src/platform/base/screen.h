#pragma once
// The screen and the main camera: orthographic, at the world origin, looking
// along +z, 10 world units tall. The UI canvas (1920 x 1080 units) lies on the
// plane 100 units in front of it.
#include "platform/base/math.h"

namespace ff {

class Screen {
  public:
    static constexpr float kCanvasWidth = 1920;
    static constexpr float kCanvasHeight = 1080;
    static constexpr float kCanvasDepth = 100;

    // Pixels of the drawn area (letterboxed to the canvas shape).
    static int width();
    static int height();
    static void setSize(int width, int height);
    // The point of the drawn area nearest to `pixels`: a held pointer may
    // leave it, and what it drags must stay where it can be seen and grabbed.
    static Vec2 clamp(Vec2 pixels);
    // -1: never sleep.
    static int sleepTimeout();
    static void setSleepTimeout(int seconds);
};

class Camera {
  public:
    static constexpr float kWorldHeight = 10;

    // Screen pixels (z = depth in world units) to a world point at that depth.
    static Vec3 screenToWorld(Vec3 screen);
    // World point to screen pixels (z = its depth).
    static Vec3 worldToScreen(Vec3 world);
    // World units per canvas unit.
    static float canvasScale() { return kWorldHeight / Screen::kCanvasHeight; }
};

struct ScreenState {
    int width = 1920;
    int height = 1080;
    int sleepTimeout = 0;
};

}  // namespace ff

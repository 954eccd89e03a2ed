#pragma once
// The engine clock. All game time comes from here; nothing reads the wall clock.

namespace ff {

class Time {
  public:
    static constexpr float kMaxFrameTime = 0.1f;         // seconds; longer frames are clamped
    static constexpr float kDefaultPhysicsStep = 0.02f;  // seconds

    // Scaled seconds of this frame; inside a physics step, the step length.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float seconds);
    // Scaled seconds since the engine started.
    static double time();
    static float timeScale();
    static void setTimeScale(float scale);
    static long long frameCount();

    // Ambient motion (plants that sway, fish that swim about, bubbles) is
    // at rest once nobody has touched anything for kRestSeconds: its pace
    // eases from 1 to 0 over kSettleSeconds, and any input brings it back
    // to 1 at once, so a scene nobody plays with keeps still and costs
    // nothing to draw.
    static constexpr float kRestSeconds = 8;
    static constexpr float kSettleSeconds = 2;
    static float ambientPace();
};

// The state behind Time, one per engine.
struct Clock {
    double time = 0;
    float delta = 0;
    float unscaledDelta = 0;
    double unscaledTime = 0;  // seconds of frames, time scale ignored (sound runs on it)
    float fixedDelta = Time::kDefaultPhysicsStep;
    float scale = 1;
    double physicsAccumulator = 0;
    long long frame = 0;
    long long physicsSteps = 0;
    bool inPhysicsStep = false;
    double sinceInput = 0;  // unscaled seconds without input
    float ambientPace = 1;  // see Time::ambientPace
};

}  // namespace ff

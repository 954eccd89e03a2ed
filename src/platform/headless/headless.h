#pragma once
// Drives an engine without a window, the way a player would: load a scene,
// touch nodes by path, let time pass, read what happened.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/engine.h"
#include "platform/scene/screen_point.h"

namespace ff {

class Headless {
  public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    // An engine on `dataDir` (created if missing) with a fixed seed; asset
    // roots default to those beside the binary.
    explicit Headless(std::string dataDir, std::uint64_t seed = 1,
                      std::vector<std::string> assetRoots = {}, float frameTime = kFrameTime);
    ~Headless();

    Engine& engine() { return *engine_; }
    bool load(std::string_view scene) { return engine_->loadSceneNow(scene); }
    void frames(int count);
    void seconds(float s);  // whole frames until at least s have passed

    // Node by path (Engine::find), nullptr if absent or inactive.
    Node* node(std::string_view path) const;
    // The screen point at the centre of a node (platform/scene/screen_point.h).
    Vec2 screenPointOf(std::string_view path) const;
    static Vec2 screenPointOf(const Node& node) { return ff::screenPointOf(node); }

    void press(Vec2 screen);
    bool pressOn(std::string_view path);  // false if the node is missing
    void moveTo(Vec2 screen);
    bool moveTo(std::string_view path);
    void release();
    // Press, one frame, release, one frame.
    bool tap(std::string_view path);
    void tap(Vec2 screen);
    // The back key, then one frame.
    void back();
    // The mouse wheel or the arrow keys: `lines` > 0 scrolls up.
    void scroll(float lines);
    // Pause (or resume) notification, as the front end sends it.
    void pause(bool paused) { engine_->sendPause(paused); }
    void focus(bool focused) { engine_->sendFocus(focused); }

  private:
    std::unique_ptr<Engine> engine_;
    float frameTime_;
};

}  // namespace ff

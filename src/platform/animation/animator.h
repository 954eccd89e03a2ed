#pragma once
// An animator: plays the states of a controller asset (animator_controller.h)
// on its node and the nodes below it. Animators advance in frame step 7 by
// the scaled frame time, apply their state's tracks and then fire the
// events passed, each exactly once per pass of a clip, however many one
// frame jumps over.
//
// One layer. The state, its time and the parameters are kept while the
// animator is disabled or its node inactive; a new controller starts in
// its default state with the default parameters.
//
// Three ways to play a state; each takes effect at once (the state's pose
// at that time is shown) and its events then fire from that time on:
//   play(state)       restart it from its beginning
//   switchTo(state)   the same, unless it is the current state already
//   jumpToEnd(state)  show its last frame (its events do not fire)
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/scene/component.h"
#include "platform/scene/field_codec.h"
#include "platform/scene/registry.h"

namespace ff {

class Animator : public Component {
  public:
    // The scene field "controller" ("Bucket": assets/anims/Bucket.json). It
    // knows its animator so that loading can check every event's method
    // against the components of the node.
    struct ControllerField {
        Animator* owner;
        AnimatorControllerRef asset;
    };

    static void describe(TypeInfo<Animator>& t);

    const AnimatorControllerRef& controller() const { return controller_.asset; }
    // A controller from code; false (and a log line) if it cannot be read.
    bool setController(std::string_view name);
    void setController(AnimatorControllerRef asset);

    // `normalizedTime` (0 to 1) starts the state that far into its first
    // pass; the events before that point do not fire.
    void play(std::string_view state, float normalizedTime = 0);
    void switchTo(std::string_view state);
    void jumpToEnd(std::string_view state) { play(state, 1); }
    // The controller has a state of that name (playing one it lacks is a warning).
    bool hasState(std::string_view state) const;

    // Unknown names log a warning and change nothing (getBool: false).
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    // Set until a transition uses it.
    void setTrigger(std::string_view name);

    // "" without a controller.
    const std::string& currentStateName() const;
    bool isInState(std::string_view name) const { return currentStateName() == name; }
    // Passes completed plus the fraction of the current one (1 at the end
    // of a state that does not loop).
    float normalizedTime() const;
    // Plays ambient motion: a state that loops and calls nothing, which
    // slows to a stop while nobody plays (Time::ambientPace).
    bool ambient() const;

    // --- engine side (the animation system)
    // Takes a transition if one is due, advances by `seconds`, applies the
    // pose and appends the events passed.
    void advance(float seconds, std::vector<AnimationEvent>& passed);
    // Changes each time play, switchTo, jumpToEnd or setController change
    // the state from outside the frame's advance.
    unsigned playCount() const { return playCount_; }

    void onEnable() override;
    void onDisable() override;

  private:
    const AnimatorState* current() const;
    // `fresh`: the events at `seconds` itself are still to fire.
    void enter(int state, float seconds, bool fresh);
    void takeTransition();
    void applyPose() const;
    // The index of a bool or trigger; -1 (and a warning) if unknown.
    int parameter(std::string_view name, bool isTrigger) const;

    ControllerField controller_{this, nullptr};
    int state_ = -1;
    float time_ = 0;     // seconds into the current pass
    int passes_ = 0;     // passes completed in the current state
    bool fresh_ = true;  // events at time_ itself are still to fire
    std::vector<bool> bools_;
    std::vector<bool> triggers_;
    unsigned playCount_ = 0;
};

template <>
struct FieldCodec<Animator::ControllerField> {
    static void load(Animator::ControllerField& out, const nlohmann::json& j, LoadContext& ctx);
};

}  // namespace ff

#pragma once
// Play without a pointer: a focus that stands on what takes touches
// (focus_targets.h) and presses it through the same touch delivery as a
// finger, so every control works as it does by touch.
//
// Arrows (a gamepad's stick or d-pad) move the focus to the nearest target
// that way; Tab and Shift+Tab step through them in reading order. Enter or
// Space presses: a button is held while the key is, so it clicks when the
// key comes up and can be held (one that acts on a long press is held from
// one press to the next); anything else (a tool, a fish, a sponge) is
// picked up and stays held. While it is carried, Tab steps the focus over
// the places the item can act on (in reading order as they lay at the
// pick-up), and the arrows take it to the nearest place that way or, where
// there is none, a step across the screen. The pointer rests where the
// focus is (following a moving target), so holds go on while it stays,
// circling gently round the target so that rubs count too, and the next
// press lets go. The back key also lets go. The focus then goes back to
// the item.
//
// Scanning (one switch): the focus steps by itself through the targets at
// a set pace, and Space or Enter chooses; switched on by the "SwitchScanning"
// setting (1) or for a run by setScanning, paced by "ScanStepMs" (default
// 1500). A carried item goes with the scan over its places; a press keeps
// it on the one it has reached (the scan waits), so a hold or a rub there
// lasts until the next press lets it go: no key is ever held.
//
// The focus is drawn once a focus key has been used (from the start when
// scanning); it never stands on a node that no press would reach.
#include <optional>

#include "platform/base/math.h"
#include "platform/scene/engine.h"
#include "platform/ui/focus_highlight.h"
#include "platform/ui/focus_targets.h"

namespace ff {

class FocusSystem : public EngineSystem {
  public:
    // Canvas units a carried item moves where no target lies the arrow's way.
    static constexpr float kFreeStep = 120;
    static constexpr int kDefaultScanStepMs = 1500;
    // A carried item resting on a target circles round it: canvas units,
    // seconds a round.
    static constexpr float kRestCircle = 12;
    static constexpr double kRestRound = 0.6;

    void input(Engine& engine) override;
    void animate(Engine& engine) override;
    void nodeDeactivated(Engine& engine, Node& node) override;

    Node* focused() const { return focus_.get(); }
    Node* carried() const { return carried_.get(); }
    bool shown() const { return shown_; }
    // Scanning for this run, whatever the setting says.
    void setScanning(bool on) { forceScanning_ = on; }
    bool scanning() const;

  private:
    void focusOn(const FocusTarget& target);
    // A carried item's places in reading order as they lay when it was
    // picked up: spatial, and not reshuffled by swimming fish from one key
    // to the next.
    void keepPickUpOrder(std::vector<FocusTarget>& targets);
    void keepValid(const std::vector<FocusTarget>& targets);
    void move(const std::vector<FocusTarget>& targets, Vec2 direction);
    void step(const std::vector<FocusTarget>& targets, int by);
    void press(InputState& in, bool scan);
    void letGo(InputState& in);
    void endHold(InputState& in);
    std::optional<std::size_t> indexOf(const std::vector<FocusTarget>& targets) const;
    Vec2 point() const { return carried_ && !focus_ ? freePoint_ : target_.point; }
    // Where the circle round a resting target has got to after `delta`
    // seconds more; a negative delta: not resting, the circle starts over.
    Vec2 restingCircle(double delta);

    NodeRef focus_;
    FocusTarget target_;                    // as last found; kept when the focus is lost
    NodeRef carried_;                       // picked up, the pointer held on it
    NodeRef returnTo_;                      // let go: has the focus again once it can be pressed
    bool clicking_ = false;                 // a button held down with the key
    bool holding_ = false;                  // one that acts on a long press: down until a press
    bool letGoNext_ = false;                // the carried item went away: lift the pointer
    bool resting_ = false;                  // scanning: the carried item stays on its place
    std::vector<const Node*> pickUpOrder_;  // compared, never followed: it may outlive a node
    bool pickUpOrderTaken_ = false;
    Vec2 freePoint_{0, 0};  // a carried item's place between targets
    bool shown_ = false;
    bool forceScanning_ = false;
    double scanTimer_ = 0;
    double restTime_ = 0;  // how long a carried item has rested on its target
    FocusHighlight highlight_;
};

}  // namespace ff

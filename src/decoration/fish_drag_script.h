#pragma once
// A fish in the decoration tank that the player can pick up, drag (never
// above topMarker of the screen height) and drop: on the trash can it is
// deleted and uncounted, anywhere else it swims on from its spawn position.
// While held it hangs under the top UI node so it draws above the lists.
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace ff {

class Animator;

class FishDragScript : public Component {
  public:
    // Fields, in declaration order.
    float draggingSpeed = 0;     // follow factor per second
    Vec3 offsetVector{0, 0, 0};  // screen pixels added to the touch
    int siblingIndex = 0;        // this fish's kind (its slot of the fish counts), set when made
    bool isHoldingItem = false;
    float topMarker = 0.73f;        // highest drag point, share of the screen height
    Vec3 currentPosition{0, 0, 0};  // local position at the first run
    bool destroyItem = false;       // over the trash can
    NodeRef sand;
    NodeRef canvas;
    NodeRef tank;
    Ref<Animator> anim;  // on child 0; may be absent

    static constexpr const char* kTrashPath = "Canvas/Footer/Trash";

    static void describe(TypeInfo<FishDragScript>& t);

    // "IsHolding" of anim on / off.
    void FishPickedUp();
    void FishPutDown();

    void onStart() override;
    void onTouchDown() override;
    bool takesPresses() const override { return true; }
    void onTouchUp() override;
    void onFrame() override;
    void onContactBegin(TriggerArea& other) override;
    void onContactEnd(TriggerArea& other) override;
    // Paused or resumed alike: in the decoration scene the fish goes back
    // into the tank at its spawn position.
    void onPause(bool paused) override;

  private:
    void setSwimming(bool on);
    // Back under the tank at the spawn position; swimming again once the
    // tutorial is over (during it the fish stays frozen).
    void returnToTank();
};

}  // namespace ff

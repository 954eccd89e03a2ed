#pragma once
// A tapping tool of the doctor scene: the player drags it (with its
// ItemDragScript) onto one of its targets, where it settles by itself and
// waits for taps. Each tap plays an animation; the last of tapsNeeded marks
// the target done and sends the tool home. It reacts only once its
// prerequisite hold-over tool is finished; until then any contact makes
// that tool blink. A finished tool adds one to
// LevelManager::itemsUsedCounter; the one that reaches itemsRequired
// finishes the patient and awards the coins.
//
// The tool's node carries the drag component and a trigger area (or a child
// part whose area names the tool as its body); its child 1 shows while it
// sits on a target.
#include <string>
#include <vector>

#include "mechanics/restorable_look.h"
#include "platform/base/math.h"
#include "platform/scene/ref.h"
#include "platform/scene/registry.h"

namespace ff {

class Animator;
class HoldItemOverItem;
class ItemDragScript;
class TriggerArea;

class TapingItem : public Component, public RestorableLook {
  public:
    TapingItem() : RestorableLook(Kind::TappingTool) {}

    // Fields, in declaration order. Nothing is defaulted by code: unset
    // fields hold zero values. The candidate lists (all*) are parallel in the
    // scene and are emptied in place by the set-up.
    std::vector<NodeRef> allTargetItems;  // candidate targets; the unchosen are destroyed
    int targetItemsCountMin = 0;
    int targetItemsCountMax = 0;       // excluded from the draw unless equal to the minimum
    std::vector<NodeRef> targetItems;  // chosen targets; index i selects every per-target entry
    std::vector<bool> itemsDone;
    std::vector<int> targetIndices;  // the position drawn in the shrinking list at each step
    std::vector<NodeRef> allIndicatorImagesObjectHolders;  // may be empty
    std::vector<NodeRef> indicatorImagesObjects;           // per target, or none
    // With it the scene lists only the targets: each one's indicator is its
    // child or its holder's child of that name.
    std::string indicatorName;
    int tapsNeeded = 0;            // taps that finish a target
    int tapsOnItem = 0;            // taps processed
    bool readyForTapping = false;  // the tool sits on a target: touches are taps
    bool canTap = false;           // no tap is being processed
    bool thisItemMakesCharacterSad = false;
    bool itemNeedsToBeDoneBeforeThisOne = false;  // has a prerequisite tool
    Ref<HoldItemOverItem> itemThatNeedToBeDone;
    bool itemAnimatedWhenOverItem = false;  // taps are accepted only when set
    Ref<Animator> anim;                     // the tool's animator
    std::string animationName;              // played for each tap but the last
    std::string idleAnimationName;          // the resting state; empty: (the tool's name) + "Idle"
    bool playFinishedItemUsingParticle = false;   // the target's "ParticleHolder" plays when done
    bool ObjectAnimateWhenTargetReached = false;  // the target plays its "Active" state on arrival
    NodeRef activeTarget;                         // the target being worked
    NodeRef finishedUsingItemMarkHolder;          // its animator plays "ItemDoneAnimation"
    bool hideTargetGraphics = false;  // the target's "AnimationHolder" hides 1 s after done
    bool swapItemGraphics = false;
    NodeRef activeItemGraphicsHolder;
    NodeRef inactiveItemGraphicsHoler;
    bool setItemScaleWhenTargetReached = false;
    Vec3 itemReachedScale{0, 0, 0};  // local scale on the target
    std::string itemSound;           // played at every tap; "" plays nothing
    NodeRef tappingAnimationHolder;  // hint shown while the tool waits for a tap

    // The arrival glide, in world units and seconds.
    static constexpr float kArriveDistance = 10;
    static constexpr float kArriveStep = 0.2f;
    static constexpr float kArriveStepSeconds = 0.02f;
    // A tap's lock-out, and the delay before a done target's graphics hide.
    static constexpr float kTapSeconds = 0.7f;
    static constexpr float kHideTargetSeconds = 1;

    static constexpr std::size_t kShownAtTargetChild = 1;  // shown once the target is reached
    static void describe(TypeInfo<TapingItem>& t);

    // Every target done (also for no targets).
    bool CheckIfAllItemsAreFinished() const;

    // Starts the arrival routine; `timeOnPosition` has no effect.
    void GoToPositionAndAnimate(Node* target, float timeOnPosition);
    // Switches every sibling tool's and outer item's dragging on, sending
    // each back to its start.
    void EnableMovementForAllItems();

    // --- timed routines, started by name
    // One tap: its sound and animation, then after kTapSeconds the count;
    // the last tap marks activeTarget done and sends the tool home.
    Routine TapedCoroutine();
    // The tool glides to `target` (world positions) and settles there,
    // ready for tapping.
    Routine GoToPositionAndAnimateCoroutine(NodeRef target);
    // After `time` seconds (0: the next frame) switches the dragging of the
    // sibling tools and the outer items off.
    Routine DisableMovementForAllItemsAfterTime(float time);

    void onCreate() override;
    void onTouchDown() override;
    void onTouchUp() override;
    void onContactBegin(TriggerArea& other) override;
    void onContactEnd(TriggerArea& other) override;

    Holders lookHolders() const override {
        return {swapItemGraphics, activeItemGraphicsHolder, inactiveItemGraphicsHoler};
    }

  private:
    ItemDragScript* drag() const;
    bool dragEnabled() const;
    void chooseTargets();
    // activeTarget is done: the tool goes home.
    void targetDone();
    // Every target done: the item counts, and may finish the patient.
    void toolFinished();
};

}  // namespace ff

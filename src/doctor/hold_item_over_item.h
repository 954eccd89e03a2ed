#pragma once
// A hold-over tool of the doctor scene: the player drags it (with its
// ItemDragScript) onto target spots of the patient. Each tool treats a
// random choice of the candidate spots laid out in the scene; it must be
// held over each target for a while (optionally rubbing), or only let go
// over it once (a drop tool, which may open a pop-up or a panel, start timed
// work or go to the target to animate there). A dependent tool works only
// on spots its prerequisite tool has done, and gets the same random choice.
// Sub-tools grouped in a panel together finish one target of a parent tool.
// A finished tool adds one to LevelManager::itemsUsedCounter; the one that
// reaches itemsRequired finishes the patient and awards the coins.
//
// The tool's node carries the drag component and a trigger area (or a child
// part whose area names the tool as its body); its child "ParticleHolder"
// the tool's particle effect when a particle flag is set.
#include <string>
#include <vector>

#include "doctor/hold_item_settings.h"
#include "mechanics/restorable_look.h"
#include "platform/scene/ref.h"
#include "platform/scene/registry.h"
#include "platform/ui/sprite.h"

namespace ff {

class Animator;
class Image;
class ItemDragScript;
class TriggerArea;

class HoldItemOverItem : public Component, public RestorableLook, public HoldItemSettings {
  public:
    HoldItemOverItem() : RestorableLook(Kind::HoldOverTool) {}

    // What the tool does with its settings, in the set-up and as it works.
    std::vector<NodeRef> targetItems;  // chosen targets; index i selects every per-target entry
    std::vector<int> targetIndices;    // the position drawn in the shrinking list at each step
    std::vector<float> progressTimeByItem;  // remaining seconds per target
    std::vector<bool> itemsDone;
    std::vector<Ref<Image>> fadeoutImages;        // per target, only with fadeout or scale
    std::vector<NodeRef> indicatorImagesObjects;  // per target, or none
    NodeRef activeTarget;                         // the target touched last
    bool alreadyWaiting = false;                  // timed work started by a drop runs
    int subItemIndex = 0;           // the parent's target this sub-tool group finishes
    Sprite spriteThatNeedsToBeSet;  // chosen in a pop-up, shown on the target

    static constexpr std::size_t kAdditionalAnimation = 0;  // additionalObjectHolder's child
    // Seconds of the go-to-target routine.
    static constexpr float kGoStepSeconds = 0.02f;
    static constexpr float kGoMaxStep = 1600;  // local units per step
    static constexpr float kGoArriveDistance = 10;
    static constexpr float kGoStaySeconds = 2;
    // Seconds of the timed work's tail.
    static constexpr float kClockSeconds = 3.9f;
    static constexpr float kLastTargetPauseSeconds = 0.7f;
    // Seconds before a drop contact freezes the tools.
    static constexpr float kFreezeSeconds = 0.4f;
    static constexpr float kPopUpFreezeSeconds = 0.05f;
    // Pointer movement per step a rub must exceed.
    static constexpr float kRubThreshold = 0.05f;

    static void describe(TypeInfo<HoldItemOverItem>& t);

    // The state the tool rests in.
    std::string idleState() const;

    // --- state
    // Every target done (also for no targets).
    bool CheckIfAllItemsAreFinished() const;
    // Whether the prerequisite tool has done the same spot as `target` (one
    // of this tool's targets); false for a spot that is not one.
    bool CheckIfNeededItemIsFinishedForCurrentObject(Node* target) const;

    // --- operations
    // Shows spriteThatNeedsToBeSet on activeTarget's TargetItem image (if
    // set), logs activeTarget's name and plays (its name) + "Active" on its
    // "AnimationHolder".
    void SetSpriteForImageHolderAndPlayAnimation();
    // Lets the tool go: the drag component's pause release (while dragging
    // is on), indicators hidden, the held looks undone.
    void StopHoldingItem();
    // Every member of this tool's group finished: the win sound and
    // particles, the group's "Button" child 1 shown. Records the parent's
    // active target in subItemIndex first.
    bool CheckIfAllSubitemsAreDone();
    // The end of the patient: win sound, success particles, the doctor
    // reward added and shown, the "Success!" dialog, the tutorial hidden.
    void PatientIsDone();
    // Starts WaitForItemToFinish(time).
    void WaitForItemToFinishWorking(float time);
    // Starts the go-to-target routine; the stay lasts kGoStaySeconds
    // whatever `timeOnPosition` says.
    void GoToPositionAndAnimate(Node* target, float timeOnPosition);
    // Switches every sibling tool's and outer item's dragging on, sending
    // each back to its start.
    void EnableMovementForAllItems();
    // The child backed out of this tool's pop-up or panel: it closes, the
    // spot waits for a new drop and the tools are free again.
    void CancelDrop(Node* panel);
    // Adds this finished tool to the level's counter, once; true if it did.
    bool countFinished();

    // --- timed routines, started by name
    // Timed work on activeTarget: after `time` seconds the target is done
    // (with needsWaitTime), then the tail (clock, looks, freeing the tools).
    Routine WaitForItemToFinish(float time);
    // A drop tool glides to `target`, animates there kGoStaySeconds, goes
    // home and opens its pop-up.
    Routine GoToPositionAndAnimateCoroutine(NodeRef target);
    // After `time` seconds (0: the next frame) switches the dragging of the
    // sibling tools and the outer items off.
    Routine DisableMovementForAllItemsAfterTime(float time);

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onTouchDown() override;
    void onTouchUp() override;
    void onPause(bool paused) override;
    void onContactBegin(TriggerArea& other) override;
    void onContactStay(TriggerArea& other) override;
    void onContactEnd(TriggerArea& other) override;

    Holders lookHolders() const override {
        return {swapItemGraphics, activeItemGraphicsHolder, inactiveItemGraphicsHoler};
    }

  private:
    ItemDragScript* drag() const;
    bool dragEnabled() const;
    bool held() const;
    // The index of `touched` in targetItems, or -1.
    int targetIndex(const Node* touched) const;
    int targetIndexOf(const TriggerArea& other) const;
    bool isDependent() const { return itemNeedsToBeDoneBeforeThisOne; }
    void blinkPrerequisite();

    // Set-up: the parts of the targets found by name, the random choice,
    // and its replay on a dependent tool.
    void findTargetParts();
    void chooseTargets();
    void takeCandidate(int j);
    void replayChoiceOnDependent();
    void dropCandidatesAwayFrom(const HoldItemOverItem& injury);
    void destroyUnchosen(bool fadeImagesToo);

    // A drop tool settles the spot it is let go over; one that works in
    // the hand, the spot it touches.
    bool settlesOnRelease() const;
    void settle(int i);
    void settleWhereReleased();
    void dropContact(int i);
    Node* popUpFor(int i) const;
    // Not held and gliding home.
    void releaseToStart();
    void openPopUp(Node* popUp);
    void startFreeze(float seconds);
    bool onTheSpot(const Node& target) const;
    void targetDone(int i);
    // The tool-finished step of the contacts.
    void finishTool();
    void playDoneMark();

    void showIndicators(bool onlyUndone);
    void hideIndicators();
    void playToolParticle(bool on);
    void playIdle();
    void playCharacter(const char* state);
    void playAdditional(const char* suffix);
    void swapGraphics(bool heldLook);
    void setToolOpacity(float alpha);
    void setDraggingOfAll(bool on);

    bool counted_ = false;  // this tool has added itself to itemsUsedCounter
};

}  // namespace ff

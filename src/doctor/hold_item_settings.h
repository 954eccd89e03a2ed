#pragma once
// What a hold-over tool is, as the scene sets it: its candidate targets, how
// it works on them, what it opens and shows, and the tools it depends on.
// Every default is here, and it is the zero value: a tool's kind template
// (DoctorHoldTool, DoctorRubTool, DoctorDropTool) gives the usual ones. The
// candidate lists are parallel (entry j of each belongs to the same spot) and
// are emptied in place by the tool's set-up.
#include <string>
#include <vector>
#include "platform/scene/ref.h"

namespace ff {

class Animator;
class HoldItemOverItem;
class Image;
class Node;

struct HoldItemSettings {
    // --- targets
    std::vector<NodeRef> allTargetItems;  // candidate spots; the unchosen are destroyed
    int targetItemsCountMin = 0;
    int targetItemsCountMax = 0;  // excluded from the draw unless equal to the minimum
    std::vector<Ref<Image>> allFadeoutImages;
    std::vector<NodeRef> allIndicatorImagesObjectHolders;  // may be empty
    // With these names the scene lists only the targets: each target's fade
    // image is its child of that name, its indicator its child or its
    // holder's child of that name (the two lists above are filled from them).
    std::string fadeoutImageName;
    std::string indicatorName;
    // The tool whose injury this one treats: its candidates stand beside
    // that tool's, and it draws only among those beside the chosen ones.
    Ref<HoldItemOverItem> drawnAmongTargetsOf;

    // --- holding on a target
    float progressTime = 0;        // seconds of contact one target needs at speed 1
    float itemsProgressSpeed = 0;  // multiplies the step time in all progress arithmetic
    bool rub = false;              // progress only while the pointer moves
    bool fadeout = false;          // the fade image loses opacity with progress
    bool scale = false;            // the fade image shrinks with progress
    bool soundNeedsToPlayWhenOnTarget = false;
    std::string soundName;  // for SoundManager::PlaySound

    // --- dropping on a target
    bool justDragToAppropriatePlace = false;  // a drop tool: one contact settles a target
    bool needsWaitTime = false;               // a drop starts timed work of waitTime seconds
    float waitTime = 0;
    bool animateWhenJustDragIsTrue = false;  // with needsWaitTime: stays and animates
    bool needsToShowClockAnimation = false;
    bool graphicsDissappearWhenTargetReached = false;
    bool goesToAppropriatePositionAndAnimate = false;
    bool opensPopup = false;
    NodeRef itemPopup;
    bool justOpensPopup = false;         // a drop does not mark the target done
    bool thisItemOpensMiniGame = false;  // a drop on a done target opens nothing again
    bool opensAppropriatePanel = false;  // the pop-up is popupItems[i] for target i
    std::vector<NodeRef> popupItems;     // one pop-up per target index
    bool opensPanel = false;
    NodeRef itemPanel;
    bool needSpriteSetAndAnimationPlay = false;

    // --- looks
    Ref<Animator> anim;  // the tool's animator
    bool playAnimationWhenGrabbed = false;
    std::string grabbedAnimationName;
    std::string idleAnimationName;  // the resting state; empty: (the tool's name) + "Idle"
    bool itemAnimatedWhenOverItem = false;
    std::string animationName;  // played when the tool meets an unfinished target
    bool itemParticlePlayWhenOverItem = false;
    bool itemParticlePlayWhenGrabed = false;
    bool thisItemMakesCharacterSad = false;
    bool showAdditionalItem = false;
    NodeRef additionalObjectHolder;  // its child 0 carries the animator
    bool swapItemGraphics = false;
    NodeRef activeItemGraphicsHolder;
    NodeRef inactiveItemGraphicsHoler;
    bool hideTargetGraphics = false;             // the target's "AnimationHolder" hides when done
    bool playFinishedItemUsingParticle = false;  // the target's "ParticleHolder" plays when done
    NodeRef finishedUsingItemMarkHolder;         // its animator plays "ItemDoneAnimation"

    // --- other tools
    bool itemDependsOnThisItem = false;  // a prerequisite tool
    Ref<HoldItemOverItem> itemThatDependsOnThisItem;
    bool itemNeedsToBeDoneBeforeThisOne = false;  // a dependent tool
    Ref<HoldItemOverItem> itemThatNeedToBeDone;
    bool subItem = false;
    NodeRef parentItem;  // carries the parent tool of a sub-tool
};

}  // namespace ff

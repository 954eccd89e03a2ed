/*
 * Runs the drag, the loads and the leaving of a tool that carries things between the tank and the
 * big bucket. A contact with either place starts a load if the tool's fill state and the current
 * use allow it; the concrete tool then handles it, and animation hooks raise the flags that
 * glide() follows frame by frame. isAnimating is the lock between the two kinds of movement: it
 * stops dragging and lets a glide go on. After the last load, finishUse() schedules the big
 * bucket's exit and then the next screen, which switches the tool off until its second use.
 */
#include "cleaning/bucket_tool.h"

#include <string>

#include "cleaning/cleaning_manager.h"
#include "cleaning/cleaning_tutorial.h"
#include "cleaning/tool_drag.h"
#include "cleaning/tool_part.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/scene/engine.h"
#include "platform/triggers/trigger_area.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace ff {

namespace {

constexpr float kDragBoost = 2;     // bucket tools follow the finger twice as fast
constexpr float kGlideRate = 2;     // per second, of the load's distance: about half a second
constexpr int kDraggableOrder = 6;  // sorting order once a load is over
constexpr float kPictureDelay = 1;  // seconds from a load at the big bucket to its new picture
constexpr float kBucketAwayDelay = 1.5f;  // seconds
constexpr float kNextScreenDelay = 2.2f;  // seconds
constexpr std::string_view kTank = "ColliderHolder";
constexpr std::string_view kBigBucket = "Bucket";

// Looked up afresh on each call; a missing node or animator is logged and gives nullptr, which
// callers have to check.
Animator* bigBucketAnimator() {
    Node* bucket = Engine::current().find(CleaningManager::kBigBucketPath);
    auto* animator = bucket ? bucket->get<Animator>() : nullptr;
    if (!animator) Log::warning("No animator on " + std::string(CleaningManager::kBigBucketPath));
    return animator;
}

}  // namespace

void BucketTool::warn(std::string_view what) const {
    Log::warning(typeName() + " " + node()->path() + ": " + std::string(what));
}

void BucketTool::onCreate() {
    moveTowards = false;
    cleaningManager = CleaningManager::ofScene();
    if (!cleaningManager) warn("no CleaningManager");
    isHoldingItem = false;
    objectFull = false;
    // With five pictures there are four loads, so the empty picture is index 4 when the full one
    // comes first, and index 0 otherwise.
    moveCounter = emptyPicture();
    Node* holder = node()->child(std::size_t{0});
    anim = holder ? holder->get<Animator>() : nullptr;
    if (!anim) warn("no animator on the first child");
    retarget(creationTargetOffset());
    animStartPos = traits_.startPos;
}

void BucketTool::onEnable() {
    // Undoes what the end of the previous use switched off: finishUse() disabled the area and
    // SetNextScreen() hid the picture.
    if (auto* area = triggerArea()) area->setEnabled(true);
    if (Node* picture = bucketImageNode()) picture->setActive(true);
    bool firstUse = emptyingTank();
    showPicture(firstUse ? emptyPicture() : fullPicture());
    pointTutorialAt(firstUse ? 0 : 2);
}

void BucketTool::onTouchDown() {
    isHoldingItem = true;
}

void BucketTool::onTouchUp() {
    isHoldingItem = false;
}

void BucketTool::onPause(bool /*paused*/) {
    // Pausing and resuming both end the drag, so the tool stays put until it is touched again.
    isHoldingItem = false;
}

void BucketTool::onFrame() {
    bool dragged = isHoldingItem && !isAnimating;
    if (dragged) drag();
    // A dragged frame has isAnimating off, so a glide run in it moves nothing: it only ends a
    // pending moveTowards or moveBack.
    if (!dragged || traits_.glidesWhileDragged) glide();
}

void BucketTool::drag() {
    screenPoint = tool_drag::touchPoint(offsetVector);
    // Has to come between the two calls: touchPoint() overwrites screenPoint, and follow() uses
    // the limited value.
    limitDrag(screenPoint);
    tool_drag::follow(*node(), screenPoint, topMarker,
                      draggingSpeed * kDragBoost * Time::deltaTime());
}

// The way to the target goes before the way back when both flags are up. Either one ends within
// stopDistance of its goal, or as soon as isAnimating is off. The step function is written
// ff::moveTowards because the member flag of the same name hides it here.
void BucketTool::glide() {
    Vec3 position = node()->position();
    if (moveTowards) {
        if (glm::length(target - position) > traits_.stopDistance && isAnimating)
            node()->setPosition(ff::moveTowards(position, target, glideStep()));
        else
            moveTowards = false;
    } else if (moveBack) {
        if (glm::length(animStartPos - position) > traits_.stopDistance && isAnimating) {
            node()->setPosition(ff::moveTowards(position, animStartPos, glideBackStep()));
        } else {
            // A missing canvas is only logged; the lines below must still run, or the tool would
            // stay locked against dragging.
            if (auto* canvas = get<Canvas>())
                canvas->sortingOrder = kDraggableOrder;
            else
                warn("no canvas");
            moveBack = false;
            isAnimating = false;
        }
    }
}

void BucketTool::onContactBegin(TriggerArea& other) {
    const std::string& place = other.node()->name();
    if (emptyingTank()) {
        if (place == kTank && !objectFull) {
            // Before the handler, because a load may snap the tool to another spot, and
            // animStartPos has to be where the contact happened.
            startLoad();
            takeFromTank();
        }
        if (place == kBigBucket && objectFull) {
            startLoad();
            pourIntoBucket();
        }
    } else {
        if (place == kBigBucket && !objectFull) {
            startLoad();
            takeFromBucket();
        }
        if (place == kTank && objectFull) {
            startLoad();
            pourIntoTank();
        }
    }
}

void BucketTool::startLoad() {
    if (traits_.keepsContactPosition) animStartPos = node()->position();
}

void BucketTool::retarget(Vec3 offset) {
    if (targetTransform)
        target = targetTransform->position() + offset;
    else
        warn("no targetTransform");
}

void BucketTool::measureDistance() {
    distance = glm::length(target - node()->position());
}

float BucketTool::glideStep() const {
    // `distance` stays fixed during the glide, so the speed is constant: 3 units at 60 frames a
    // second give 0.1 a frame, and the way takes 30 frames.
    return distance * kGlideRate * Time::deltaTime();
}

Node* BucketTool::bucketImageNode() const {
    return bucketImage ? bucketImage->node() : nullptr;
}

// Serves filling and pouring alike, since objectFull is simply flipped. The picture is picked only
// when the scheduled call fires, from the value moveCounter has by then, so a change to the
// counter within that second still shows.
void BucketTool::loadAtBucket(Vec3 spot, std::string_view state) {
    schedule(&BucketTool::ChangeBucketSprite, kPictureDelay);
    isHoldingItem = false;
    node()->setLocalPosition(spot);
    play(state);
    objectFull = !objectFull;
    pointTutorialAt(0);
}

void BucketTool::play(std::string_view state) {
    if (anim) anim->play(state);
}

void BucketTool::pointTutorialAt(int i) {
    if (tutorial)
        tutorial->SetTarget(i);
    else
        warn("no tutorial");
}

void BucketTool::finishUse() {
    isHoldingItem = false;
    // With the area off, no further contact can start a load while the tool is leaving. The big
    // bucket's exit starts 0.7 s before SetNextScreen() runs.
    if (auto* area = triggerArea()) area->setEnabled(false);
    setAway(true);
    schedule(&BucketTool::PlayBucketAway, kBucketAwayDelay);
    schedule(&BucketTool::SetNextScreen, kNextScreenDelay);
}

void BucketTool::keepBigBucketAway() {
    if (auto* animator = bigBucketAnimator()) animator->setBool("BucketStayAway", true);
}

void BucketTool::setAway(bool on) {
    if (anim) anim->setBool(traits_.awayBool, on);
}

TriggerArea* BucketTool::triggerArea() const {
    Node* part = toolPart(*node());
    auto* area = part ? part->get<TriggerArea>() : nullptr;
    if (!area) warn("no trigger area three first children down");
    return area;
}

void BucketTool::showPicture(int index) {
    if (!bucketImage) {
        warn("no bucketImage");
        return;
    }
    // An empty bucketSprites makes loads() -1, so the index can be negative as well as too large.
    if (index < 0 || index >= static_cast<int>(bucketSprites.size())) {
        warn("no bucket picture " + std::to_string(index));
        return;
    }
    bucketImage->sprite = bucketSprites[static_cast<std::size_t>(index)];
}

void BucketTool::ChangeBucketSprite() {
    showPicture(moveCounter);
}

void BucketTool::PlayBucketAway() {
    if (auto* animator = bigBucketAnimator()) animator->play("BucketAway");
}

void BucketTool::SetNextScreen() {
    if (Node* picture = bucketImageNode()) picture->setActive(false);
    // The leaving bool is cleared exactly once, before or after the flow moves on as the tool's
    // traits say, and in both cases before the node goes inactive.
    if (traits_.awayOffBeforeFlow) setAway(false);
    if (cleaningManager)
        cleaningManager->activateNextScreen();
    else
        warn("no CleaningManager for the next screen");
    if (!traits_.awayOffBeforeFlow) setAway(false);
    node()->setActive(false);
}

}  // namespace ff

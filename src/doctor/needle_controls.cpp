/*
 * Runs a sewing game that starts afresh whenever its panel is enabled. While holdingMouseDown is
 * set, each frame pulls the needle towards the finger, and the needle's trigger area works only
 * close to it. GameCompleted then reports the win to the ItemGame on the panel, marks the wound as
 * done on the needle tool and closes its pictures. The wound in play is not stored here:
 * activeTargetIndex finds it through needleItem's activeTarget, at the start for the angle and at
 * the end for the done mark.
 */
#include "doctor/needle_controls.h"

#include <algorithm>
#include <string>

#include "doctor/doctor_nodes.h"
#include "doctor/doctor_tutorial.h"
#include "doctor/hold_item_over_item.h"
#include "doctor/item_game.h"
#include "doctor/level_manager.h"
#include "doctor/patient_done.h"
#include "platform/base/input.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/screen.h"
#include "platform/base/time.h"
#include "platform/triggers/trigger_area.h"
#include "platform/ui/image.h"

namespace ff {

NeedleControls* NeedleControls::needleControls = nullptr;

namespace {
void setImage(const Node* holder, bool on, std::string_view what) {
    if (Image* image = holder ? holder->get<Image>() : nullptr)
        image->setEnabled(on);
    else
        Log::warning("Sewing: no image on " + std::string(what));
}
}  // namespace

void NeedleControls::describe(TypeInfo<NeedleControls>& t) {
    using N = NeedleControls;
    t.field("needleMovementSpeed", &N::needleMovementSpeed)
        .field("topMarker", &N::topMarker)
        .field("holdingMouseDown", &N::holdingMouseDown)
        .field("threads", &N::threads)
        .field("threadsPatched", &N::threadsPatched)
        .field("needle", &N::needle)
        .field("needleStartPosition", &N::needleStartPosition)
        .field("woundAnimationHolder", &N::woundAnimationHolder)
        .field("gameStarted", &N::gameStarted)
        .field("woundAngle1", &N::woundAngle1)
        .field("woundAngle2", &N::woundAngle2)
        .field("closeButtonFinishedAnimationHolder", &N::closeButtonFinishedAnimationHolder)
        .field("needleItem", &N::needleItem)
        .method("StartGame", &N::StartGame)
        .method("AddPoint", &N::AddPoint)
        .method("GameCompleted", &N::GameCompleted)
        .method("MouseDown", &N::MouseDown)
        .method("MouseUp", &N::MouseUp)
        .routine("StartGameCooutine", &N::StartGameCooutine)
        .routine("GameCompletedCoroutine", &N::GameCompletedCoroutine)
        .expectsChild(&N::threads, kSewnChild)
        .expectsNode(DoctorTutorial::kPath);
}

void NeedleControls::onCreate() {
    // Integer draws exclude their upper end: -30 to -1.
    woundAngle1 = Random::range(-30, 0);
    // Drawn once, at creation, so a wound opened again keeps its tilt.
    woundAngle2 = Random::range(-30, 0);
}

void NeedleControls::onEnable() {
    // Cleared first, since a press left from the last time the panel was open would make the
    // needle follow the pointer before a new press.
    holdingMouseDown = false;
    needleControls = this;
    StartGame();
}

void NeedleControls::onDestroy() {
    if (needleControls == this) needleControls = nullptr;
}

void NeedleControls::StartGame() {
    startRoutine(&NeedleControls::StartGameCooutine);
}

void NeedleControls::GameCompleted() {
    startRoutine(&NeedleControls::GameCompletedCoroutine);
}

bool NeedleControls::CheckForLevelFinished() const {
    return threadsPatched == static_cast<int>(threads.size());
}

int NeedleControls::activeTargetIndex() const {
    if (!needleItem) {
        Log::warning(name() + ": no needle tool");
        return -1;
    }
    const auto& targets = needleItem->targetItems;
    auto it = std::find(targets.begin(), targets.end(), needleItem->activeTarget);
    // A null activeTarget can match a null entry in the list, so a hit is accepted only if it
    // holds a node.
    if (it == targets.end() || !*it) return -1;
    return static_cast<int>(it - targets.begin());
}

Routine NeedleControls::StartGameCooutine() {
    if (needle) needle->setPosition(needleStartPosition);
    int k = activeTargetIndex();
    // Only the first two wounds have an angle; for another index, or -1, the wound and needle keep
    // the rotation they had.
    if (k == 0 || k == 1) {
        float angle = static_cast<float>(k == 0 ? woundAngle1 : woundAngle2);
        if (Node* wound = woundAnimationHolder ? woundAnimationHolder->parent() : nullptr)
            wound->setLocalEulerAngles({0, 0, angle});
        // The needle is turned half round from the wound: a wound at -20 gives a needle at 160.
        if (needle) needle->setLocalEulerAngles({0, 0, angle + 180});
    }
    doctor_nodes::setActive(closeButtonFinishedAnimationHolder, false, "the finished close button");
    co_await wait(kStartPauseSeconds);
    gameStarted = true;
    threadsPatched = 0;
    resetThreads();
    doctor_nodes::playOn(woundAnimationHolder, "Empty", "the wound");
}

void NeedleControls::resetThreads() {
    for (Node* thread : threads) {
        if (!thread) continue;
        doctor_nodes::playOn(thread, "Empty", thread->name());
        // The sewn picture is the only record of a stitch: a thread sewn in
        // the last game would otherwise never count again.
        if (Node* sewn = thread->child(kSewnChild)) sewn->setActive(false);
    }
}

void NeedleControls::onFrame() {
    if (holdingMouseDown) followFinger();
}

void NeedleControls::followFinger() {
    if (!needle) return;
    Vec2 pointer = Input::mousePosition();
    // Caps the height the needle can be led to: with a screen 1000 high and topMarker 0.8, a
    // pointer at 950 is taken as 800.
    float top = static_cast<float>(Screen::height()) * topMarker;
    Vec3 finger =
        Camera::screenToWorld({pointer.x, std::min(pointer.y, top), Screen::kCanvasDepth});
    // Covers a share of the remaining gap, not a fixed step: speed 10 and a frame of 0.02 seconds
    // close a fifth of it. The clamp keeps a long frame from overshooting the finger.
    Vec3 to = lerpClamped(needle->position(), finger, needleMovementSpeed * Time::deltaTime());
    needle->setPosition(to);
    // Measured after the move. A needle trailing by more than kSewingReach has its area off, so it
    // does not touch the threads it crosses on the way to the finger.
    if (auto* area = needle->get<TriggerArea>())
        area->setEnabled(glm::length(to - finger) <= kSewingReach);
}

Routine NeedleControls::GameCompletedCoroutine() {
    if (LevelManager* lm = LevelManager::levelManager)
        doctor_nodes::particlesOn(lm->successParticleHolder, true, "success particles");
    finishGame();
    co_await wait(kDonePauseSeconds);
    int k = activeTargetIndex();
    // A missing needle tool also gives k = -1, so the first test keeps the second from reading
    // through a null needleItem.
    if (k < 0 || static_cast<std::size_t>(k) >= needleItem->itemsDone.size()) {
        Log::warning(name() + ": the needle tool has no active wound to close");
        co_return;
    }
    needleItem->itemsDone[k] = true;
    doctor_nodes::setActive(closeButtonFinishedAnimationHolder, true, "the finished close button");
    bool finished = needleItem->CheckIfAllItemsAreFinished();
    if (finished) {
        // The tool counts itself once: a wound sewn again must not pay twice.
        bool counted = needleItem->countFinished();
        doctor_nodes::playOn(needleItem->finishedUsingItemMarkHolder, "ItemDoneAnimation",
                             needleItem->name() + " done mark");
        if (counted && LevelManager::levelManager->CheckIfAllItemsUsed())
            patientDone("BigParticle");
    }
    // closeWound reads through the target without a test of its own; activeTargetIndex refused a
    // null one, and no wait comes in between.
    closeWound(needleItem->activeTarget);
    if (finished) co_await wait(kToolFinishedPauseSeconds);
    needleItem->EnableMovementForAllItems();
    co_await wait(kFreeToolsPauseSeconds);
    Log::info("Game finished!");
}

void NeedleControls::finishGame() {
    if (ItemGame* game = get<ItemGame>())
        game->GameFinished();
    else
        Log::warning(name() + ": no ItemGame on the sewing panel");
}

void NeedleControls::closeWound(Node* target) {
    // Child 0 of the target holds the pictures: its child 0 is the open wound, its child 1 the
    // sewn one. Only their images are switched; the nodes themselves are left alone.
    Node* pictures = target->child(0);
    if (!pictures) {
        Log::warning(target->name() + ": no wound pictures");
    } else {
        setImage(pictures->child(0), false, target->name() + " open wound");
        setImage(pictures->child(1), true, target->name() + " sewn wound");
    }
    if (needleItem->playFinishedItemUsingParticle)
        doctor_nodes::particlesOn(doctor_nodes::childOf(target, "ParticleHolder"), true,
                                  target->name());
    if (needleItem->hideTargetGraphics)
        doctor_nodes::setActive(doctor_nodes::childOf(target, "AnimationHolder"), false,
                                target->name());
}

}  // namespace ff

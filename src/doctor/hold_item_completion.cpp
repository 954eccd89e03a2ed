// A finished tool: the level's counter, sub-tool groups and the end of the
// patient with its coin award.
#include <string>

#include "doctor/doctor_nodes.h"
#include "doctor/hold_item_over_item.h"
#include "doctor/level_manager.h"
#include "doctor/patient_done.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "shell/sound_manager.h"

namespace ff {

void HoldItemOverItem::finishTool() {
    StopHoldingItem();
    playDoneMark();
    bool counted = false;
    if (!subItem) {
        counted = countFinished();
    } else if (CheckIfAllSubitemsAreDone()) {
        HoldItemOverItem* parent = parentItem->get<HoldItemOverItem>();
        if (subItemIndex >= 0 &&
            static_cast<std::size_t>(subItemIndex) < parent->itemsDone.size()) {
            parent->itemsDone[subItemIndex] = true;
            // The panel's work shows on the patient's spot too.
            Node* spot = parent->targetItems[subItemIndex];
            if (parent->hideTargetGraphics)
                doctor_nodes::setActive(doctor_nodes::childOf(spot, "AnimationHolder"), false,
                                        spot->name());
        } else
            Log::warning(name() + ": the parent tool has no active target to finish");
        if (parent->CheckIfAllItemsAreFinished()) {
            if (Animator* a = doctor_nodes::animatorOn(parent->finishedUsingItemMarkHolder,
                                                       parent->name() + " done mark"))
                a->switchTo("ItemDoneAnimation");
            counted = parent->countFinished();
        }
    }
    // Only an addition can finish the patient: a counter already at the goal
    // must not award the coins again.
    if (counted && LevelManager::levelManager->CheckIfAllItemsUsed()) PatientIsDone();
}

bool HoldItemOverItem::countFinished() {
    LevelManager* lm = LevelManager::levelManager;
    if (!lm) {
        Log::warning(name() + ": no level manager to count the finished tool");
        return false;
    }
    // Timed work that ends again on a finished tool (a pop-up opened anew on
    // a done target) must not count the tool twice.
    if (counted_) return false;
    counted_ = true;
    lm->itemsUsedCounter += 1;
    return true;
}

void HoldItemOverItem::playDoneMark() {
    doctor_nodes::playOn(finishedUsingItemMarkHolder, "ItemDoneAnimation", name() + " done mark");
}

bool HoldItemOverItem::CheckIfAllSubitemsAreDone() {
    HoldItemOverItem* parent = parentItem ? parentItem->get<HoldItemOverItem>() : nullptr;
    if (!parent) {
        Log::warning(name() + ": the parent item has no hold-over tool");
        return false;
    }
    subItemIndex = parent->targetIndex(parent->activeTarget);
    Node* group = node()->parent();
    if (!group) {
        Log::warning(name() + ": a sub-tool outside a group");
        return false;
    }
    for (const auto& child : group->children()) {
        HoldItemOverItem* member = child->get<HoldItemOverItem>();
        if (member && !member->CheckIfAllItemsAreFinished()) return false;
    }
    SoundManager::PlaySound("WinSound");
    if (LevelManager* lm = LevelManager::levelManager)
        doctor_nodes::particlesOn(lm->successParticleHolder, true, "success");
    Node* button = doctor_nodes::childOf(group->parent(), "Button");
    if (button && button->child(1))
        button->child(1)->setActive(true);
    else
        Log::warning(name() + ": the group's \"Button\" has no child 1");
    return true;
}

void HoldItemOverItem::PatientIsDone() {
    patientDone();
}

}  // namespace ff

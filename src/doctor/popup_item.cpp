/*
 * Carries a tapped choice over to its tool. The picture goes on first if the tool wants one; then
 * the tool either works for a while or is checked, counted and perhaps ends the patient at once.
 * The pop-up is closed last, after either outcome.
 */
#include "doctor/popup_item.h"

#include <string>

#include "doctor/doctor_nodes.h"
#include "doctor/doctor_tutorial.h"
#include "doctor/hold_item_over_item.h"
#include "doctor/level_manager.h"
#include "doctor/patient_done.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "shell/menu_manager.h"

namespace ff {

void PopupItem::describe(TypeInfo<PopupItem>& t) {
    t.field("itemForThisPopup", &PopupItem::itemForThisPopup)
        .field("popupItemSprite", &PopupItem::popupItemSprite)
        .field("needsWaitTime", &PopupItem::needsWaitTime)
        .field("timeWait", &PopupItem::timeWait)
        .field("popup", &PopupItem::popup)
        .method("PopupItemClicked", &PopupItem::PopupItemClicked)
        .expectsNode(DoctorTutorial::kPath);
}

void PopupItem::PopupItemClicked() {
    HoldItemOverItem* tool = itemForThisPopup ? itemForThisPopup->get<HoldItemOverItem>() : nullptr;
    if (tool) {
        if (tool->needSpriteSetAndAnimationPlay) {
            // Set before the call below, which is passed no sprite of its own.
            tool->spriteThatNeedsToBeSet = popupItemSprite;
            tool->SetSpriteForImageHolderAndPlayAnimation();
        }
        if (needsWaitTime) {
            // On this path nothing here counts the tool, frees movement or resumes the tutorial;
            // that is left to the tool.
            tool->WaitForItemToFinishWorking(timeWait);
        } else {
            // The tool counts itself once: a pop-up opened again on a done
            // target and chosen anew adds nothing and awards nothing.
            if (tool->CheckIfAllItemsAreFinished() && tool->countFinished()) {
                // A tool finished by its choice shows its mark like any other.
                if (tool->finishedUsingItemMarkHolder)
                    if (Animator* a = doctor_nodes::animatorOn(tool->finishedUsingItemMarkHolder,
                                                               tool->name() + " done mark"))
                        a->switchTo("ItemDoneAnimation");
                if (LevelManager::levelManager->CheckIfAllItemsUsed()) patientDone("BigParticle");
            }
            // Runs whether or not the tool is finished, so that the child can go on to a remaining
            // target.
            tool->EnableMovementForAllItems();
            DoctorTutorial::tutorialPaused = false;
        }
    } else {
        Log::warning(name() + ": no hold-over tool for this pop-up");
    }
    // Reached without a tool as well, so a badly set choice still closes its panel.
    LevelManager* lm = LevelManager::levelManager;
    if (lm && lm->menuManager)
        lm->menuManager->ClosePopUpMenu(popup);
    else
        Log::warning(name() + ": no menu manager to close the pop-up");
}

}  // namespace ff

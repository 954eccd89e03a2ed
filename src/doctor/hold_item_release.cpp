// Where a drop tool settles: the spot it is let go over, or, for a tool
// that works in the hand, the spot it touches; and backing out of the
// pop-up or panel a drop opened.
#include <algorithm>
#include <vector>

#include "doctor/doctor_nodes.h"
#include "doctor/doctor_tutorial.h"
#include "doctor/hold_item_over_item.h"
#include "doctor/level_manager.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/triggers/trigger_area.h"
#include "platform/triggers/trigger_world.h"
#include "shell/menu_manager.h"

namespace ff {

bool HoldItemOverItem::settlesOnRelease() const {
    // A tool that works in the hand starts as it touches the spot.
    return justDragToAppropriatePlace && !animateWhenJustDragIsTrue;
}

void HoldItemOverItem::settle(int i) {
    activeTarget = targetItems[i];
    if (!itemsDone[i]) {
        dropContact(i);
    } else if (justOpensPopup && !thisItemOpensMiniGame) {
        // A drop on a done target shows its pop-up again.
        releaseToStart();
        openPopUp(popUpFor(i));
        startFreeze(kFreezeSeconds);
    }
}

void HoldItemOverItem::settleWhereReleased() {
    if (!settlesOnRelease() || !dragEnabled()) return;
    const TriggerArea* tool = doctor_nodes::areaOf(*node());
    const auto* world = Engine::current().system<TriggerWorld>();
    // Touching now, or under the tool's middle: a contact may have ended
    // and begun again as the spots were drawn on top.
    Vec3 here = node()->position();
    std::vector<Node*> under;
    for (Node* target : targetItems) {
        const TriggerArea* area = target ? doctor_nodes::areaOf(*target) : nullptr;
        if (!area || (isDependent() && !CheckIfNeededItemIsFinishedForCurrentObject(target)))
            continue;
        if ((tool && world && world->touching(*tool, *area)) || area->containsWorldPoint(here))
            under.push_back(target);
    }
    if (under.empty()) return;
    auto distance = [here](const Node* n) {
        Vec3 d = n->position() - here;
        return d.x * d.x + d.y * d.y;
    };
    settle(targetIndex(*std::min_element(
        under.begin(), under.end(), [&](Node* a, Node* b) { return distance(a) < distance(b); })));
}

void HoldItemOverItem::CancelDrop(Node* panel) {
    // A choice's drop marked the spot done; without the choice it is not.
    int i = targetIndex(activeTarget);
    if (i >= 0 && opensPopup && !justOpensPopup && !counted_) itemsDone[i] = false;
    LevelManager* lm = LevelManager::levelManager;
    if (lm && lm->menuManager)
        lm->menuManager->ClosePopUpMenu(panel);
    else
        Log::warning(name() + ": no menu manager to close the panel");
    if (thisItemMakesCharacterSad) playCharacter("CharacterIdle");
    // A quick child backs out before the drop's freeze: it must not come after.
    stopRoutine(&HoldItemOverItem::DisableMovementForAllItemsAfterTime);
    EnableMovementForAllItems();
    DoctorTutorial::tutorialPaused = false;
}

}  // namespace ff

/*
 * Stateless helpers that act on nodes handed in by the caller or on what the level manager holds.
 * The manager is reached through its static pointer, which is looked up and checked again on every
 * call that needs it.
 */
#include "doctor/tool_steps.h"

#include <string>

#include "doctor/doctor_nodes.h"
#include "doctor/level_manager.h"
#include "mechanics/item_drag_script.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/scene/node.h"

namespace ff::tool_steps {

std::string idleState(const Node& tool, const std::string& named) {
    return named.empty() ? tool.name() + "Idle" : named;
}

std::vector<std::string> missingStates(const Animator* anim,
                                       const std::vector<PlayedState>& states) {
    std::vector<std::string> problems;
    // With no animator there is nothing to compare against, so the result is empty rather than one
    // problem per state.
    if (!anim) return problems;
    for (const PlayedState& s : states)
        if (!s.name.empty() && !anim->hasState(s.name))
            problems.push_back(std::string("its ") + s.what + " state '" + s.name +
                               "' is not in the animator of '" + anim->node()->path() + "'");
    return problems;
}

void playPatient(std::string_view state, std::string_view who) {
    LevelManager* lm = LevelManager::levelManager;
    if (!lm) {
        Log::warning(std::string(who) + ": no level manager");
        return;
    }
    doctor_nodes::play(lm->characterAnimator, state, "patient");
}

void setIndicators(const std::vector<NodeRef>& indicators, const std::vector<bool>& done,
                   bool active, bool onlyUndone) {
    for (std::size_t i = 0; i < indicators.size(); ++i) {
        if (!indicators[i]) continue;
        // With `done` = {true, false} and three indicators, only index 1 is undone; under
        // `onlyUndone` the other two keep their current visibility.
        bool undone = i < done.size() && !done[i];
        if (!onlyUndone || undone) indicators[i]->setActive(active);
    }
}

void showLook(Node* heldLook, Node* restingLook, bool held, std::string_view who) {
    doctor_nodes::setActive(heldLook, held, std::string(who) + " held look");
    doctor_nodes::setActive(restingLook, !held, std::string(who) + " resting look");
}

namespace {
void setDragging(Node* item, bool on) {
    auto* drag = item ? item->get<ItemDragScript>() : nullptr;
    if (!drag) return;
    drag->setEnabled(on);
    // DragItem::onFrame acts on this flag only while the item is not held and its
    // returnToStartPosition is set.
    if (on) drag->returningToStartPosition = true;
}
}  // namespace

void setToolsDragging(const Node& tool, bool on) {
    // The siblings come first, so they are switched even when there is no level manager.
    if (Node* parent = tool.parent())
        for (const auto& sibling : parent->children()) setDragging(sibling.get(), on);
    LevelManager* lm = LevelManager::levelManager;
    if (!lm) {
        Log::warning(tool.name() + ": no level manager");
        return;
    }
    for (Node* item : lm->outerItems) {
        // A sibling without a drag component is passed over silently, but an outer item is
        // expected to have one.
        if (!item || !item->get<ItemDragScript>())
            Log::warning(tool.name() + ": an outer item has no drag component");
        setDragging(item, on);
    }
}

}  // namespace ff::tool_steps

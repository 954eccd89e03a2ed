#pragma once
// Steps the doctor tools share: the patient's face, their indicators, their
// two looks, and freezing or freeing the tools' dragging while one works.
// A missing scene piece is logged and skipped.
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/ref.h"

namespace ff {

class Animator;
class Node;

namespace tool_steps {

// The state a tool rests in: `named` (shared by the tools of a kind), or
// else the tool's own name + "Idle".
std::string idleState(const Node& tool, const std::string& named);

// For the asset checker: each state a tool plays that its animator lacks.
// `states` pairs what the state is for with its name; an empty name is
// skipped, and so is everything without an animator.
struct PlayedState {
    const char* what;
    std::string name;
};
std::vector<std::string> missingStates(const Animator* anim,
                                       const std::vector<PlayedState>& states);

// Plays (restarts) `state` on the current patient's animator.
void playPatient(std::string_view state, std::string_view who);

// Shows or hides the indicators; with `onlyUndone`, only those of targets
// whose `done` entry is false (an indicator without one counts as done).
void setIndicators(const std::vector<NodeRef>& indicators, const std::vector<bool>& done,
                   bool active, bool onlyUndone);

// The held look shows and the resting one hides, or the other way round.
void showLook(Node* heldLook, Node* restingLook, bool held, std::string_view who);

// Switches off the drag component of every child of the tool's parent that
// has one (the tool and its siblings) and of every outer item. Switched on,
// each also glides back to its start.
void setToolsDragging(const Node& tool, bool on);

}  // namespace tool_steps
}  // namespace ff

#pragma once
// Small lookups the doctor's tools, the sewing game and the end of a patient
// make on the nodes the scene gives them; a missing node or component is
// logged and skipped.
#include <string>
#include <string_view>
#include <vector>

namespace ff {

class Animator;
class Node;
class TriggerArea;

namespace doctor_nodes {

// The animator on `holder`, or nullptr (with a log line naming `what`).
Animator* animatorOn(const Node* holder, std::string_view what);
// Plays (restarts) `state` on the animator of `holder`.
void playOn(const Node* holder, std::string_view state, std::string_view what);
void play(Animator* animator, std::string_view state, std::string_view what);
// Plays or stops the particle effect on `holder`.
void particlesOn(const Node* holder, bool on, std::string_view what);
// The child `name` of `node`, or nullptr (with a log line).
Node* childOf(const Node* node, std::string_view name);
void setActive(Node* node, bool active, std::string_view what);
// The trigger area of a tool or a spot: its own, or one on a child part
// that names it its body; nullptr without one.
const TriggerArea* areaOf(const Node& n);
// A tool's done mark: the one it names, or else "DoneMarks/<its name>Done"
// below the nearest node above the tool that has one; nullptr without one.
Node* doneMarkOf(Node* named, const Node& tool);
// The asset checker's line for a tool without a done mark.
std::vector<std::string> missingDoneMark(Node* named, const Node& tool);

}  // namespace doctor_nodes
}  // namespace ff

/*
 * Describes a patient to the scene registry, checks its set-up and shows it. problemsOf gathers
 * its findings as text instead of stopping at the first, and uses candidatesOf to read the target
 * list of either kind of tool.
 */
#include "doctor/patient.h"

#include <algorithm>
#include <string>

#include "doctor/hold_item_over_item.h"
#include "doctor/taping_item.h"

namespace ff {

namespace {

// The pointer leads into the tool's own component and must not outlive it. A node with both
// components yields the HoldItemOverItem's list.
const std::vector<NodeRef>* candidatesOf(const Node& tool) {
    if (const auto* hold = tool.get<HoldItemOverItem>()) return &hold->allTargetItems;
    if (const auto* tap = tool.get<TapingItem>()) return &tap->allTargetItems;
    return nullptr;
}

// The patient's injuries and tools against each other, as the asset
// checker reports them.
std::vector<std::string> problemsOf(const Patient& p) {
    std::vector<std::string> problems;
    if (p.tools.size() != Patient::kTools)
        problems.push_back("has " + std::to_string(p.tools.size()) + " tools, not " +
                           std::to_string(Patient::kTools));
    for (const Node* injury : p.injuries)
        if (injury && injury->children().empty())
            problems.push_back("injury '" + injury->path() + "' has no place");
    // Dereferences target, so the loop below tests for null before it calls this.
    auto onAnInjury = [&p](const Node* target) {
        return std::any_of(p.injuries.begin(), p.injuries.end(), [target](const Node* injury) {
            return injury && target->isDescendantOf(injury);
        });
    };
    for (const Node* tool : p.tools) {
        // An empty entry has counted towards kTools above, but has no targets to look at.
        if (!tool) continue;
        const std::vector<NodeRef>* targets = candidatesOf(*tool);
        if (!targets) {
            problems.push_back("tool '" + tool->path() + "' is no treatment tool");
            continue;
        }
        for (const Node* target : *targets)
            if (!target)
                problems.push_back("tool '" + tool->path() + "' names a target that is not there");
            else if (!onAnInjury(target))
                problems.push_back("tool '" + tool->path() + "' aims at '" + target->path() +
                                   "', on none of the patient's injuries");
    }
    return problems;
}

}  // namespace

void Patient::describe(TypeInfo<Patient>& t) {
    t.field("injuries", &Patient::injuries)
        .field("tools", &Patient::tools)
        .expectsChild(kBodyChild)
        .checks(problemsOf);
}

// Injuries and tools hang under other holders than the patient's node, so activating that node
// alone would not show them.
void Patient::show() {
    node()->setActive(true);
    for (Node* injury : injuries)
        if (injury) injury->setActive(true);
    for (Node* tool : tools)
        if (tool) tool->setActive(true);
}

}  // namespace ff

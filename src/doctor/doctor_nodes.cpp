/*
 * Looks up nodes and components for callers that may hold null. The helpers that act on a node log
 * a warning about what is missing and do nothing, while areaOf and doneMarkOf return nullptr
 * silently and leave the answer to the caller. The `what` argument serves only to name the culprit
 * in those warnings.
 */
#include "doctor/doctor_nodes.h"

#include <string>

#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/effects/particle_effect.h"
#include "platform/scene/node.h"
#include "platform/triggers/trigger_area.h"

namespace ff::doctor_nodes {

namespace {
void missing(std::string_view what, std::string_view thing) {
    Log::warning(std::string(what) + ": no " + std::string(thing));
}
}  // namespace

Animator* animatorOn(const Node* holder, std::string_view what) {
    Animator* a = holder ? holder->get<Animator>() : nullptr;
    if (!a) missing(what, "animator");
    return a;
}

void play(Animator* animator, std::string_view state, std::string_view what) {
    if (!animator) {
        missing(what, "animator");
        return;
    }
    animator->play(state);
}

void playOn(const Node* holder, std::string_view state, std::string_view what) {
    // animatorOn has already logged a missing animator; going through play() would log it twice.
    if (Animator* a = animatorOn(holder, what)) a->play(state);
}

void particlesOn(const Node* holder, bool on, std::string_view what) {
    ParticleEffect* p = holder ? holder->get<ParticleEffect>() : nullptr;
    if (!p) {
        missing(what, "particle effect");
        return;
    }
    if (on)
        p->play();
    else
        p->stop();
}

Node* childOf(const Node* node, std::string_view name) {
    Node* c = node ? node->child(name) : nullptr;
    if (!c)
        Log::warning((node ? node->name() : std::string("(none)")) + ": no child " +
                     std::string(name));
    return c;
}

void setActive(Node* node, bool active, std::string_view what) {
    if (!node) {
        missing(what, "node");
        return;
    }
    node->setActive(active);
}

const TriggerArea* areaOf(const Node& n) {
    if (const auto* own = n.get<TriggerArea>()) return own;
    // Only direct children are searched, and an area counts only if its body is this node, so a
    // part's area that belongs to another body is passed over.
    for (const auto& part : n.children())
        if (const auto* area = part->get<TriggerArea>(); area && area->body == &n) return area;
    return nullptr;
}

namespace {
std::string doneMarkPath(const Node& tool) {
    // A tool named "Spoon" gives "DoneMarks/SpoonDone".
    return "DoneMarks/" + tool.name() + "Done";
}
}  // namespace

Node* doneMarkOf(Node* named, const Node& tool) {
    // A mark given outright wins, and no search is made.
    if (named) return named;
    // The nearest one, so that a panel's tools find their marks in the panel.
    for (const Node* above = tool.parent(); above; above = above->parent())
        if (Node* mark = above->find(doneMarkPath(tool))) return mark;
    return nullptr;
}

std::vector<std::string> missingDoneMark(Node* named, const Node& tool) {
    // An empty list means doneMarkOf finds a mark, so there is nothing to report.
    if (doneMarkOf(named, tool)) return {};
    return {"names no done mark, and no node above it has '" + doneMarkPath(tool) + "'"};
}

}  // namespace ff::doctor_nodes

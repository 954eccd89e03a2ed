/*
 * Links a component to two outside helpers: the type description registered for its most derived
 * class, which turns names into methods and routines, and the current Engine, which runs routines
 * and scheduled calls with the component as their owner. Starting a routine by name or scheduling
 * checks the description first, so an unknown name ends in a warning and never reaches the engine.
 * Stopping and asking go straight to the engine. Apart from setEnabled, these forwards need a live
 * Engine.
 */
#include "platform/scene/component.h"

#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/registry.h"

namespace ff {

Component::~Component() = default;

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // On an inactive node just the flag changes; Engine::nodeBecameActive reads it later and sends
    // onEnable then. The exists() test lets the flag be set with no engine around, where current()
    // would assert.
    if (node_ && node_->activeInHierarchy() && Engine::exists())
        Engine::current().componentEnabledChanged(*this, on);
}

const TypeDesc* Component::typeDesc() const {
    // typeid sees the most derived class because Component has virtual functions. A null result is
    // not kept, so a type registered later is still found by the next call.
    if (!desc_) desc_ = Registry::instance().find(typeid(*this));
    return desc_;
}

const std::string& Component::typeName() const {
    static const std::string unknown = "(unregistered)";
    const TypeDesc* d = typeDesc();
    return d ? d->name : unknown;
}

void Component::startRoutine(std::string_view name, Value arg) {
    const TypeDesc* d = typeDesc();
    const RoutineDesc* r = d ? d->routine(name) : nullptr;
    if (!r) {
        Log::warning(typeName() + " has no routine " + std::string(name));
        return;
    }
    if (!node_ || !node_->activeInHierarchy()) {
        Log::warning("Routine " + std::string(name) +
                     " not started: " + (node_ ? node_->name() + " is inactive" : "no node"));
        return;
    }
    Engine::current().startRoutine(*this, r->start(*this, arg), name);
}

void Component::startRoutine(Routine routine, std::string_view name) {
    Engine::current().startRoutine(*this, std::move(routine), name);
}

void Component::stopRoutine(std::string_view name) {
    Engine::current().stopRoutine(*this, name);
}
void Component::stopAllRoutines() {
    Engine::current().stopAllRoutines(*this);
}
bool Component::isRoutineRunning(std::string_view name) const {
    return Engine::current().isRoutineRunning(*this, name);
}

// Lets the member-pointer templates share the by-name path. The result points into the type
// description, not at a copy.
const std::string* Component::registeredName(const MemberKey& member, bool routine) const {
    const TypeDesc* d = typeDesc();
    if (d && routine) {
        if (const RoutineDesc* r = d->routine(member)) return &r->name;
    } else if (d) {
        if (const MethodDesc* m = d->method(member)) return &m->name;
    }
    Log::warning(typeName() + (routine ? " starts a routine" : " schedules a method") +
                 " that its describe() does not register");
    return nullptr;
}

void Component::scheduleByName(std::string_view method, float seconds) {
    const TypeDesc* d = typeDesc();
    if (!d || !d->method(method)) {
        warnNoMethod(method);
        return;
    }
    Engine::current().schedule(*this, method, seconds);
}
void Component::cancelScheduled() {
    Engine::current().cancelScheduled(*this);
}
bool Component::isScheduledByName(std::string_view method) const {
    return Engine::current().isScheduled(*this, method);
}

bool Component::call(std::string_view method, const Value& arg) {
    if (callIfPresent(method, arg)) return true;
    warnNoMethod(method);
    return false;
}

bool Component::callIfPresent(std::string_view method, const Value& arg) {
    const TypeDesc* d = typeDesc();
    const MethodDesc* m = d ? d->method(method) : nullptr;
    if (!m) return false;
    m->call(*this, arg);
    return true;
}

void Component::warnNoMethod(std::string_view method) const {
    Log::warningOnce(typeName() + " has no method " + std::string(method));
}

}  // namespace ff

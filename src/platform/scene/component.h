#pragma once
// The base of every behaviour. The engine calls the virtual hooks below;
// this header is the contract for what each may do.
//
// Life cycle of a component on a node:
//   onCreate   once, when its node is first active in the hierarchy (at
//              scene load, instantiation or later activation). When several
//              nodes become active together, every onCreate/onEnable of the
//              group runs before any onStart.
//   onEnable   after onCreate, and whenever the component or its node
//              becomes active again.
//   onStart    once, before its first onFrame, in creation order (frame
//              step 2), if enabled on an active node.
//   onFrame    every frame (step 5) while enabled on an active node.
//   onPhysicsStep  every fixed physics step (step 3).
//   onTouchDown / onTouchUp   a press lands on / its release leaves this
//              node (step 4). The release goes to the node that got the press.
//   onContactBegin / Stay / End   another trigger area touches one on this
//              node; Stay comes once per physics step. Contact callbacks may
//              change flags, start routines and schedule calls; node removal
//              waits for the end of the frame anyway.
//   onPause(bool) / onFocus(bool)   the app is paused or resumed / loses or
//              regains focus (step 1), sent to every live component.
//   onDisable  when it or its node becomes inactive, and before destruction.
//   onDestroy  when its node is destroyed (end of frame) or its scene unloads.
//
// Routines and scheduled calls of a component end when its node becomes
// inactive or it is destroyed; disabling just the component leaves them.
#include <string>
#include <string_view>

#include "platform/base/member_key.h"
#include "platform/base/value.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace ff {

class TriggerArea;
struct TypeDesc;

class Component {
  public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node* node() const { return node_; }
    const std::string& name() const { return node_->name(); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled and on a node active in the hierarchy.
    bool isActiveAndEnabled() const { return enabled_ && node_ && node_->activeInHierarchy(); }

    template <class T>
    T* get() const {
        return node_->get<T>();
    }
    template <class T>
    T* getInChildren(bool includeInactive = false) const {
        return node_->getInChildren<T>(includeInactive);
    }

    // --- hooks
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onStart() {}
    virtual void onFrame() {}
    virtual void onPhysicsStep() {}
    virtual void onTouchDown() {}
    virtual void onTouchUp() {}
    // True for a component that acts on a press where no button or touch
    // receiver marks the node as one to press: the focus offers it then
    // (platform/ui/focus_targets.h).
    virtual bool takesPresses() const { return false; }
    // True for a component that acts on a press held for a while (a button
    // held to wipe the tank): a key press holds it down until the next one,
    // so that no key needs to be kept down.
    virtual bool holdsPresses() const { return false; }
    virtual void onContactBegin(TriggerArea& /*other*/) {}
    virtual void onContactStay(TriggerArea& /*other*/) {}
    virtual void onContactEnd(TriggerArea& /*other*/) {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onFocus(bool /*focused*/) {}
    virtual void onDestroy() {}

    // --- routines
    // Starts the routine registered under `name` for this type, running it at
    // once up to its first wait. An unknown name logs a warning.
    void startRoutine(std::string_view name, Value arg = {});
    // The same by the member itself (startRoutine(&Hand::Show)), so that a
    // renamed routine cannot leave a stale name behind; a member that is not
    // registered for this type is a warning and nothing starts.
    template <class C>
    void startRoutine(Routine (C::*routine)()) {
        if (const std::string* name = registeredName(MemberKey(routine), true)) startRoutine(*name);
    }
    template <class C, class A>
    void startRoutine(Routine (C::*routine)(A), std::type_identity_t<std::remove_cvref_t<A>> arg) {
        if (const std::string* name = registeredName(MemberKey(routine), true))
            startRoutine(*name, Value(std::move(arg)));
    }
    template <class C, class... A>
    void stopRoutine(Routine (C::*routine)(A...)) {
        if (const std::string* name = registeredName(MemberKey(routine), true)) stopRoutine(*name);
    }
    // Starts a routine made by calling a member directly; `name` lets
    // stopRoutine find it.
    void startRoutine(Routine routine, std::string_view name = {});
    void stopRoutine(std::string_view name);
    void stopAllRoutines();
    bool isRoutineRunning(std::string_view name) const;

    // --- scheduled calls of a registered method
    // By the member itself (schedule(&Fish::Turn, 1.5f)), so that a renamed
    // method cannot leave a stale name behind; a member that is not
    // registered for this type is a warning and nothing is scheduled.
    template <class C>
    void schedule(void (C::*method)(), float seconds) {
        if (const std::string* name = registeredName(MemberKey(method)))
            scheduleByName(*name, seconds);
    }
    template <class C>
    bool isScheduled(void (C::*method)()) const {
        const std::string* name = registeredName(MemberKey(method));
        return name && isScheduledByName(*name);
    }
    // For names that come from data (a sound's name); a name the type does
    // not have is not scheduled and warns once per type and name.
    void scheduleByName(std::string_view method, float seconds);
    bool isScheduledByName(std::string_view method) const;
    void cancelScheduled();

    // Calls a registered method by name; false (and a warning, once per
    // type and name) if unknown.
    bool call(std::string_view method, const Value& arg = {});
    // The same without the warning, for callers that try several components.
    bool callIfPresent(std::string_view method, const Value& arg = {});
    const TypeDesc* typeDesc() const;
    const std::string& typeName() const;

    // --- engine bookkeeping (not for game code)
    void attachTo(Node* node) { node_ = node; }
    bool started() const { return started_; }
    void markStarted() { started_ = true; }
    bool created() const { return created_; }
    void markCreated() { created_ = true; }
    bool enableSent() const { return enableSent_; }
    void setEnableSent(bool on) { enableSent_ = on; }

  private:
    // The registered name of one of this type's methods (or routines);
    // nullptr (and a warning) if it is not registered.
    const std::string* registeredName(const MemberKey& member, bool routine = false) const;
    void warnNoMethod(std::string_view method) const;

    Node* node_ = nullptr;
    mutable const TypeDesc* desc_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enableSent_ = false;  // onEnable delivered and no onDisable since
};

}  // namespace ff

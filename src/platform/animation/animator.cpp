/*
 * Plays the states of a shared controller asset on a node and keeps the playback position, bools
 * and triggers of one animator. Once per frame advance takes at most one due transition, walks the
 * clip through as many passes as the time covers, collects the events on the way and then applies
 * the pose once. Calls from outside, such as play and setController, go through the same enter but
 * also raise playCount_, which tells the animation system to drop events already collected. A
 * state index of 0 or more implies a controller is set.
 */
#include "platform/animation/animator.h"

#include <algorithm>

#include "platform/animation/animation_system.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "platform/scene/system_of.h"
#include "platform/ui/image.h"

namespace ff {
namespace {

using Property = AnimationTrack::Property;

// However short a looping clip, one frame plays at most this many passes.
constexpr int kMaxPassesPerFrame = 256;

// Writes one track to its node at the given time. Numbers the file left out keep the node's
// present value, so a position track with two numbers moves x and y and leaves z alone. Image
// tracks do nothing on a node without an Image.
void applyTrack(const AnimationTrack& t, Node& n, float seconds) {
    if (t.property == Property::Sprite) {
        if (auto* image = n.get<Image>()) image->sprite = Sprite{t.sprites[t.keyAt(seconds)]};
        return;
    }
    const AnimationTrack::Numbers v = t.sample(seconds);
    switch (t.property) {
        case Property::Position: {
            Vec3 p = n.localPosition();
            n.setLocalPosition({v[0], v[1], t.width == 3 ? v[2] : p.z});
            break;
        }
        case Property::Rotation: {
            Vec3 r = n.localEulerAngles();
            // With one number only z turns: 45 gives {r.x, r.y, 45}.
            n.setLocalEulerAngles(t.width == 3 ? Vec3{v[0], v[1], v[2]} : Vec3{r.x, r.y, v[0]});
            break;
        }
        case Property::Scale: {
            Vec3 s = n.localScale();
            // One number scales x and y alike and keeps z: 2 gives {2, 2, s.z}.
            if (t.width == 1)
                s = {v[0], v[0], s.z};
            else
                s = {v[0], v[1], t.width == 3 ? v[2] : s.z};
            n.setLocalScale(s);
            break;
        }
        case Property::Color:
            if (auto* image = n.get<Image>()) image->color = {v[0], v[1], v[2], v[3]};
            break;
        case Property::Opacity:
            if (auto* image = n.get<Image>()) image->color.a = v[0];
            break;
        case Property::Active:
            // The parser stores true as 1 and false as 0 and makes the track stepped, so 0.5 parts
            // them cleanly.
            n.setActive(v[0] > 0.5f);
            break;
        case Property::AnchoredPosition:
            n.rect().anchoredPosition = {v[0], v[1]};
            break;
        case Property::OffsetMin:
            // setOffsets takes both corners, so the one not animated is read back and passed on
            // unchanged.
            n.rect().setOffsets({v[0], v[1]}, n.rect().offsetMax());
            break;
        case Property::OffsetMax:
            n.rect().setOffsets(n.rect().offsetMin(), {v[0], v[1]});
            break;
        // Handled before sampling, because a sprite track is looked up by key and not blended.
        case Property::Sprite:
            break;
    }
}

// A scene fault found at load: an event that no component could hear.
void checkEventMethods(const Animator& animator, LoadContext& ctx) {
    const AnimatorController* c = animator.controller().get();
    if (!c) return;
    for (const AnimatorState& s : c->states) {
        for (const AnimationEvent& e : s.events) {
            bool heard = false;
            for (const auto& comp : animator.node()->components()) {
                const TypeDesc* d = comp->typeDesc();
                // A component without a type description counts as not having the method.
                heard |= d && d->method(e.method);
            }
            if (!heard)
                ctx.fail("event '" + e.method + "' of state '" + s.name + "' (" + c->file +
                         ") calls a method that no component of the node has");
        }
    }
}

}  // namespace

void Animator::describe(TypeInfo<Animator>& t) {
    t.field("controller", &Animator::controller_);
}

void FieldCodec<Animator::ControllerField>::load(Animator::ControllerField& out,
                                                 const nlohmann::json& j, LoadContext& ctx) {
    // Null is a valid value and leaves the animator without a controller.
    if (j.is_null()) {
        out.owner->setController(AnimatorControllerRef());
        return;
    }
    if (!j.is_string()) ctx.fail("expected a controller name");
    try {
        out.owner->setController(AnimatorController::load(ctx.engine(), j.get<std::string>()));
    } catch (const LoadError& e) {
        ctx.fail(e.what());
    }
    // The node's other components may come later in the file.
    Animator* owner = out.owner;
    ctx.defer([owner](LoadContext& c) { checkEventMethods(*owner, c); });
}

bool Animator::setController(std::string_view name) {
    try {
        // Loading comes first, so if it throws, the old controller, state and parameters stay as
        // they were.
        setController(AnimatorController::load(Engine::current(), name));
        return true;
    } catch (const LoadError& e) {
        Log::warning(std::string("Animator controller not loaded: ") + e.what());
        return false;
    }
}

// Starts over with the new asset: parameters return to their defaults and set triggers are lost.
// The pose is not applied here but by the next advance.
void Animator::setController(AnimatorControllerRef asset) {
    controller_.asset = std::move(asset);
    const AnimatorController* c = controller_.asset.get();
    bools_ = c ? c->boolDefaults : std::vector<bool>{};
    triggers_.assign(c ? c->triggerNames.size() : 0, false);
    // Cleared before the default state is entered, so that without a controller current() gives
    // null and does not touch the asset.
    state_ = -1;
    if (c) enter(c->defaultState, 0, true);
    ++playCount_;
}

const AnimatorState* Animator::current() const {
    return state_ >= 0 ? &controller_.asset->states[static_cast<std::size_t>(state_)] : nullptr;
}

const std::string& Animator::currentStateName() const {
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::string none;
    const AnimatorState* s = current();
    return s ? s->name : none;
}

float Animator::normalizedTime() const {
    const AnimatorState* s = current();
    if (!s) return 0;
    // Two passes done and 0.25 s into a 0.5 s clip give 2.5. A clip of length 0 counts as
    // finished, which also avoids dividing by zero.
    return static_cast<float>(passes_) + (s->length > 0 ? time_ / s->length : 1.0f);
}

bool Animator::ambient() const {
    const AnimatorState* s = current();
    return s && s->loop && s->events.empty();
}

// Sets the position only; callers apply the pose, and raise playCount_ where the change comes from
// outside advance.
void Animator::enter(int state, float seconds, bool fresh) {
    state_ = state;
    time_ = seconds;
    passes_ = 0;
    fresh_ = fresh;
}

bool Animator::hasState(std::string_view state) const {
    const AnimatorController* c = controller_.asset.get();
    return c && c->stateIndex(state) >= 0;
}

void Animator::play(std::string_view state, float normalizedTime) {
    const AnimatorController* c = controller_.asset.get();
    int index = c ? c->stateIndex(state) : -1;
    // An unknown name leaves the current state playing and playCount_ unchanged.
    if (index < 0) {
        Log::warning("Animator on " + node()->path() + " has no state '" + std::string(state) +
                     "'");
        return;
    }
    float t = std::clamp(normalizedTime, 0.0f, 1.0f);
    // A start at 0.25 in a 0.8 s state sets time_ to 0.2. Only a start at 0 is fresh, so jumpToEnd
    // does not fire an event that lies exactly at the end.
    enter(index, t * c->states[static_cast<std::size_t>(index)].length, t == 0);
    ++playCount_;
    // A disabled animator takes the new state but leaves the node alone until it advances again.
    if (isActiveAndEnabled()) applyPose();
}

void Animator::switchTo(std::string_view state) {
    if (!isInState(state)) play(state);
}

int Animator::parameter(std::string_view name, bool isTrigger) const {
    const AnimatorController* c = controller_.asset.get();
    int i = !c ? -1 : isTrigger ? c->triggerIndex(name) : c->boolIndex(name);
    if (i < 0)
        Log::warning("Animator on " + node()->path() + " has no " +
                     (isTrigger ? "trigger '" : "bool '") + std::string(name) + "'");
    return i;
}

void Animator::setBool(std::string_view name, bool value) {
    int i = parameter(name, false);
    if (i >= 0) bools_[static_cast<std::size_t>(i)] = value;
}

bool Animator::getBool(std::string_view name) const {
    int i = parameter(name, false);
    return i >= 0 && bools_[static_cast<std::size_t>(i)];
}

void Animator::setTrigger(std::string_view name) {
    int i = parameter(name, true);
    if (i >= 0) triggers_[static_cast<std::size_t>(i)] = true;
}

// Takes the first transition that fits, in file order. A trigger is used up only by the transition
// taken; if the bools do not match, it stays set for a later frame.
void Animator::takeTransition() {
    for (const AnimatorTransition& t : controller_.asset->transitions) {
        if (t.from != AnimatorTransition::kAnyState && t.from != state_) continue;
        if (t.trigger >= 0 && !triggers_[static_cast<std::size_t>(t.trigger)]) continue;
        if (t.trigger < 0 && t.to == state_) continue;  // it would restart the state every frame
        bool met = std::all_of(t.bools.begin(), t.bools.end(), [&](const std::pair<int, bool>& b) {
            return bools_[static_cast<std::size_t>(b.first)] == b.second;
        });
        if (!met) continue;
        if (t.trigger >= 0) triggers_[static_cast<std::size_t>(t.trigger)] = false;
        enter(t.to, 0, true);
        return;
    }
}

// Example: a looping 0.5 s clip at 0.4 s, advanced by 1.3 s, ends three passes, with 1.2, 0.7 and
// 0.2 s left after each, and stops at 0.2 s. Its events are appended pass by pass, so they stay in
// playing order.
void Animator::advance(float seconds, std::vector<AnimationEvent>& passed) {
    if (!current()) return;
    takeTransition();
    float remaining = std::max(seconds, 0.0f);
    // At the limit the time still left is dropped, which also ends a ring of zero-length states
    // that lead to each other.
    for (int pass = 0; pass < kMaxPassesPerFrame; ++pass) {
        const AnimatorState& s = *current();
        const float end = time_ + remaining;
        const float until = std::min(end, s.length);
        // The start of the span is included only when fresh. An event at 0.2 s fires in the frame
        // that ends at 0.2 and not again in the next, which starts there.
        for (const AnimationEvent& e : s.events)
            if ((fresh_ ? e.time >= time_ : e.time > time_) && e.time <= until) passed.push_back(e);
        fresh_ = false;
        // Landing exactly on the end counts as finishing the pass.
        if (end < s.length) {
            time_ = end;
            break;
        }
        // The pass is over: loop, go on to the next state, or stay at the end.
        remaining = end - s.length;
        // A looping state of length 0 has no time to use up, so it skips this and rests at its
        // end.
        if (s.loop && s.length > 0) {
            // enter resets passes_, so the count is saved and put back.
            int done = passes_ + 1;
            enter(state_, 0, true);
            passes_ = done;
            continue;
        }
        // The next state receives the time left over, so a chain of clips loses none at the joins.
        if (!s.loop && s.next >= 0) {
            enter(s.next, 0, true);
            continue;
        }
        // Later frames start at the end and not fresh, so the events there do not fire again.
        time_ = s.length;
        break;
    }
    // Applied once, after the last pass, so states only passed through leave no pose on the nodes.
    applyPose();
}

void Animator::applyPose() const {
    const AnimatorState* s = current();
    if (!s) return;
    for (const AnimationTrack& t : s->tracks) {
        Node* target = t.path.empty() ? node() : node()->find(t.path);
        // A path that matches no node skips its track; the others still apply.
        if (target) applyTrack(t, *target, time_);
    }
}

void Animator::onEnable() {
    if (auto* system = systemOf<AnimationSystem>(Engine::current())) system->add(*this);
}

void Animator::onDisable() {
    if (auto* system = systemOf<AnimationSystem>(Engine::current())) system->remove(*this);
}

}  // namespace ff

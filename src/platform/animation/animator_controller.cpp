/*
 * Turns a JSON controller document into a controller object, and answers name and time queries on
 * it. load finds the file, returns the cached object if there is one, and otherwise has Parser
 * fill a new one. Parser works in a fixed order, parameters, state names, state contents, default
 * state, transitions, because each step turns names into indices that earlier steps created. Those
 * indices are positions in the lists, so the lists must not be reordered afterwards. The key
 * lookup and blending used by playing animators rely on what the parser has checked: at least one
 * key per track, with times that do not go back.
 */
#include "platform/animation/animator_controller.h"

#include <algorithm>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/scene/field_codec.h"
#include "platform/scene/named_enum.h"
#include "platform/scene_file/scene_loader.h"
#include "platform/storage/assets.h"
#include "platform/ui/sprite.h"

namespace ff {
namespace {

using nlohmann::json;
using Property = AnimationTrack::Property;

// In the order of the Property enumerators, one name for each; a new property must be put at the
// same position in both.
constexpr std::array<std::string_view, 10> kPropertyNames = {
    "position", "rotation",         "scale",     "color",    "opacity", "active",
    "sprite",   "anchoredPosition", "offsetMin", "offsetMax"};

// Reads a controller document; every fault names the place in the file.
class Parser {
  public:
    // Keeps references to the file name and the output, so both must outlive the parser.
    Parser(Engine& engine, const std::string& file, AnimatorController& out)
        : engine_(engine), file_(file), c_(out) {}

    // The code after a fail counts on it not returning: later lines use the value just checked
    // without testing it again.
    void run(const json& doc) {
        LoadContext top = at("");
        if (!doc.is_object()) top.fail("expected an object");
        for (auto& [key, value] : doc.items())
            if (key != "bools" && key != "triggers" && key != "default" && key != "states" &&
                key != "transitions")
                top.fail("unknown key '" + key + "'");
        // Must come before the transitions, which look up bools and triggers by name.
        parameters(doc);
        if (!doc.contains("states") || !doc["states"].is_array() || doc["states"].empty())
            top.fail("a controller needs a \"states\" list");
        // Names first: "next" and transitions may name later states.
        for (const json& s : doc["states"]) {
            // The size before the push is the index of this state, so the first faulty entry is
            // reported as "state 0".
            LoadContext ctx = at("state " + std::to_string(c_.states.size()));
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string())
                ctx.fail("state without a name");
            std::string name = s["name"].get<std::string>();
            if (c_.stateIndex(name) >= 0) ctx.fail("two states named '" + name + "'");
            c_.states.push_back({});
            c_.states.back().name = name;
        }
        // All states exist by now, so the list no longer grows and the reference passed to state()
        // stays valid. Both lists have the same order, so index i means the same state in each.
        for (std::size_t i = 0; i < c_.states.size(); ++i) state(doc["states"][i], c_.states[i]);
        // Without the key, defaultState stays 0, the first state.
        if (doc.contains("default")) c_.defaultState = stateRef(doc["default"], top);
        if (doc.contains("transitions")) {
            if (!doc["transitions"].is_array()) top.fail("transitions must be a list");
            for (const json& t : doc["transitions"]) transition(t);
        }
    }

  private:
    LoadContext at(const std::string& where) const {
        // Gives places such as "anims/Bucket.json: state 'Open'", or just the file for faults of
        // the whole document.
        return LoadContext(engine_, where.empty() ? file_ : file_ + ": " + where);
    }

    void parameters(const json& doc) {
        LoadContext ctx = at("parameters");
        std::set<std::string> names;
        // Bools and triggers share one set of names, so a name cannot be used for both.
        auto claim = [&](const std::string& n) {
            if (!names.insert(n).second) ctx.fail("two parameters named '" + n + "'");
        };
        if (doc.contains("bools")) {
            if (!doc["bools"].is_object()) ctx.fail("bools must map names to true or false");
            for (auto& [name, value] : doc["bools"].items()) {
                if (!value.is_boolean()) ctx.fail("bool '" + name + "' needs true or false");
                claim(name);
                // Name and default are added together: a bool's index is valid in both lists, and
                // in the animator's own copy of the defaults.
                c_.boolNames.push_back(name);
                c_.boolDefaults.push_back(value.get<bool>());
            }
        }
        if (doc.contains("triggers")) {
            if (!doc["triggers"].is_array()) ctx.fail("triggers must be a list of names");
            for (const json& t : doc["triggers"]) {
                if (!t.is_string()) ctx.fail("triggers must be a list of names");
                claim(t.get<std::string>());
                c_.triggerNames.push_back(t.get<std::string>());
            }
        }
    }

    // Works only once the names of all states are in; a state may name itself or a later one.
    int stateRef(const json& j, LoadContext& ctx) const {
        int i = j.is_string() ? c_.stateIndex(j.get<std::string>()) : -1;
        if (i < 0) ctx.fail("no state " + j.dump());
        return i;
    }

    // Fills a state whose name is already set. Its length is settled after tracks and events are
    // read, since it may depend on them.
    void state(const json& j, AnimatorState& s) {
        std::string where = "state '" + s.name + "'";
        LoadContext ctx = at(where);
        for (auto& [key, value] : j.items()) {
            if (key == "name" || key == "tracks" || key == "events") continue;
            if (key == "length") {
                s.length = detail::number(value, ctx);
                if (s.length < 0) ctx.fail("length must not be negative");
            } else if (key == "loop") {
                FieldCodec<bool>::load(s.loop, value, ctx);
            } else if (key == "next") {
                s.next = stateRef(value, ctx);
            } else {
                ctx.fail("unknown key '" + key + "'");
            }
        }
        float last = 0;
        if (j.contains("tracks")) {
            if (!j["tracks"].is_array()) ctx.fail("tracks must be a list");
            for (const json& t : j["tracks"]) {
                LoadContext tc = at(where + ": track " + std::to_string(s.tracks.size()));
                s.tracks.push_back(track(t, tc));
                // The last key is the latest one, because track() refuses an empty key list and
                // times that go back.
                last = std::max(last, s.tracks.back().times.back());
            }
        }
        if (j.contains("events")) {
            if (!j["events"].is_array()) ctx.fail("events must be a list");
            for (const json& e : j["events"]) {
                LoadContext ec = at(where + ": event " + std::to_string(s.events.size()));
                s.events.push_back(event(e, ec));
                last = std::max(last, s.events.back().time);
            }
        }
        // With a last key at 0.25 s and an event at 0.5 s, the length becomes 0.5. A length given
        // in the file wins, even if it cuts off later keys.
        if (!j.contains("length")) s.length = last;
        // Playback stops collecting at the length, so a later event could not fire. This can fail
        // only when the file gives the length itself.
        for (const AnimationEvent& e : s.events)
            if (e.time > s.length) ctx.fail("event '" + e.method + "' comes after the end");
        // Playback appends events in list order, so they must be sorted by time. A stable sort
        // keeps events of the same time in file order.
        std::stable_sort(
            s.events.begin(), s.events.end(),
            [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }

    AnimationTrack track(const json& j, LoadContext& ctx) {
        AnimationTrack t;
        if (!j.is_object()) ctx.fail("expected a track object");
        for (auto& [key, value] : j.items())
            if (key != "path" && key != "property" && key != "step" && key != "keys")
                ctx.fail("unknown key '" + key + "'");
        if (j.contains("path")) FieldCodec<std::string>::load(t.path, j["path"], ctx);
        if (!j.contains("property")) ctx.fail("track without a property");
        loadNamedEnum(t.property, j["property"], ctx, kPropertyNames);
        if (j.contains("step")) FieldCodec<bool>::load(t.stepped, j["step"], ctx);
        // Overrides "step": false, since neither an on/off value nor a sprite name has anything
        // between two keys.
        if (t.property == Property::Active || t.property == Property::Sprite) t.stepped = true;
        if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
            ctx.fail("a track needs a list of keys");
        for (const json& k : j["keys"]) {
            if (!k.is_array() || k.size() != 2) ctx.fail("a key is [seconds, value]");
            float time = detail::number(k[0], ctx);
            // Equal times are allowed and make a jump: with keys [0, 0], [0.5, 0] and [0.5, 1] the
            // value is 0 up to 0.5 s and 1 from there.
            if (time < 0 || (!t.times.empty() && time < t.times.back()))
                ctx.fail("key times must not be negative and must not go back");
            t.times.push_back(time);
            keyValue(t, k[1], ctx);
        }
        return t;
    }

    // Appends one key's value; all keys of a track give the same numbers.
    void keyValue(AnimationTrack& t, const json& v, LoadContext& ctx) {
        // Places the file does not fill stay 0; the width, not the zero, tells applyTrack which
        // ones were given.
        AnimationTrack::Numbers n{};
        int width = 1;
        auto list = [&](int minCount, int maxCount) {
            Vec3 x = detail::vector(v, ctx, minCount, maxCount, {});
            // Records how many numbers the file gave, so that [1, 2] can be told from [1, 2, 0].
            width = static_cast<int>(v.size());
            n = {x.x, x.y, x.z, 0};
        };
        switch (t.property) {
            case Property::Position:
                list(2, 3);
                break;
            case Property::Rotation:
            case Property::Scale:
                // A bare number leaves width at 1, meaning z for a rotation, and x and y for a
                // scale. A list needs all three numbers for a rotation, but two are enough for a
                // scale.
                if (v.is_number())
                    n[0] = detail::number(v, ctx);
                else
                    list(t.property == Property::Rotation ? 3 : 2, 3);
                break;
            case Property::Color: {
                Color c;
                FieldCodec<Color>::load(c, v, ctx);
                n = {c.r, c.g, c.b, c.a};
                width = 4;
                break;
            }
            case Property::Opacity:
                n[0] = detail::number(v, ctx);
                break;
            case Property::Active: {
                bool on = false;
                FieldCodec<bool>::load(on, v, ctx);
                n[0] = on ? 1.0f : 0.0f;
                break;
            }
            case Property::Sprite: {
                Sprite s;
                FieldCodec<Sprite>::load(s, v, ctx);
                // One name per key, so the index from keyAt fits this list too.
                t.sprites.push_back(s.name);
                break;
            }
            case Property::AnchoredPosition:
            case Property::OffsetMin:
            case Property::OffsetMax:
                list(2, 2);
                break;
        }
        // The first key sets the width and the rest must match: after [1, 2], a key [1, 2, 3]
        // fails. The track has a single width, so mixed keys could not be applied correctly.
        if (!t.numbers.empty() && width != t.width)
            ctx.fail("every key of a track needs " + std::to_string(t.width) + " numbers");
        t.width = width;
        t.numbers.push_back(n);
    }

    // Checks the form of the event only; whether a component has the method is checked by the
    // animator's field loader, which knows the node.
    AnimationEvent event(const json& j, LoadContext& ctx) {
        AnimationEvent e;
        if (!j.is_object()) ctx.fail("expected an event object");
        for (auto& [key, value] : j.items())
            if (key != "time" && key != "method" && key != "arg")
                ctx.fail("unknown key '" + key + "'");
        if (!j.contains("time") || !j.contains("method"))
            ctx.fail("an event needs a time and a method");
        e.time = detail::number(j["time"], ctx);
        if (e.time < 0) ctx.fail("event time must not be negative");
        FieldCodec<std::string>::load(e.method, j["method"], ctx);
        if (e.method.empty()) ctx.fail("empty method name");
        if (j.contains("arg")) {
            const json& a = j["arg"];
            // The integer test must come before the general number test, which integers also pass:
            // 5 becomes an int and 5.0 a float.
            if (a.is_boolean())
                e.arg = a.get<bool>();
            else if (a.is_number_integer())
                e.arg = a.get<int>();
            else if (a.is_number())
                e.arg = a.get<float>();
            else if (a.is_string())
                e.arg = a.get<std::string>();
            else
                ctx.fail("arg must be a bool, a number or a string");
        }
        return e;
    }

    void transition(const json& j) {
        LoadContext ctx = at("transition " + std::to_string(c_.transitions.size()));
        if (!j.is_object() || !j.contains("from") || !j.contains("to"))
            ctx.fail("a transition needs \"from\" and \"to\"");
        AnimatorTransition t;
        for (auto& [key, value] : j.items()) {
            if (key == "from") {
                // The star is tested before the state names, so here it means any state even if a
                // state has that name.
                t.from = value == "*" ? AnimatorTransition::kAnyState : stateRef(value, ctx);
            } else if (key == "to") {
                t.to = stateRef(value, ctx);
            } else if (key == "trigger") {
                // A value that is not a string becomes -1 and fails, so it cannot pass for a
                // transition without a trigger.
                t.trigger = value.is_string() ? c_.triggerIndex(value.get<std::string>()) : -1;
                if (t.trigger < 0) ctx.fail("no trigger " + value.dump());
            } else if (key == "bools") {
                if (!value.is_object()) ctx.fail("bools must map names to true or false");
                for (auto& [name, wanted] : value.items()) {
                    int b = c_.boolIndex(name);
                    if (b < 0) ctx.fail("no bool '" + name + "'");
                    if (!wanted.is_boolean()) ctx.fail("bool '" + name + "' needs true or false");
                    // If "IsOpen" is the first bool, {"IsOpen": true} is stored as {0, true}. All
                    // pairs must match for the transition to be taken.
                    t.bools.push_back({b, wanted.get<bool>()});
                }
            } else {
                ctx.fail("unknown key '" + key + "'");
            }
        }
        // File order is kept, because the animator takes the first transition that fits.
        c_.transitions.push_back(std::move(t));
    }

    Engine& engine_;
    const std::string& file_;
    AnimatorController& c_;
};

template <class List>
int indexIn(const List& list, std::string_view name) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

// upper_bound finds the first key after the time, and the one before it is in force. With times 0,
// 0.25 and 0.5, both 0.25 and 0.3 give key 1. Of several keys at the same time the last one wins.
std::size_t AnimationTrack::keyAt(float seconds) const {
    auto it = std::upper_bound(times.begin(), times.end(), seconds);
    return it == times.begin() ? 0 : static_cast<std::size_t>(it - times.begin()) - 1;
}

AnimationTrack::Numbers AnimationTrack::sample(float seconds) const {
    std::size_t k = keyAt(seconds);
    // Before the first key and after the last the nearest key is held; this also keeps k + 1
    // within the list below.
    if (stepped || k + 1 >= times.size() || seconds <= times[k]) return numbers[k];
    float span = times[k + 1] - times[k];
    float f = (seconds - times[k]) / span;  // span > 0: seconds lies between the two
    Numbers out;
    // All four numbers are blended, whatever the width. From 0 at 0 s to 1 at 0.25 s, a time of
    // 0.1 s gives f = 0.4 and the value 0.4.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = numbers[k][i] + (numbers[k + 1][i] - numbers[k][i]) * f;
    return out;
}

int AnimatorController::stateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}
int AnimatorController::boolIndex(std::string_view name) const {
    return indexIn(boolNames, name);
}
int AnimatorController::triggerIndex(std::string_view name) const {
    return indexIn(triggerNames, name);
}

AnimatorControllerRef AnimatorController::parse(Engine& engine, const json& doc,
                                                const std::string& file) {
    // Filled here and handed out as a pointer to const, since animators share it. The cache is
    // left to load.
    auto c = std::make_shared<AnimatorController>();
    c->file = file;
    LoadContext where(engine, file);
    where.guard([&] { Parser(engine, file, *c).run(doc); });
    return c;
}

// The cache is keyed by the path found, not by the name asked for, and holds its controllers until
// the program ends. Animators with the same controller therefore share one object.
AnimatorControllerRef AnimatorController::load(Engine& engine, std::string_view name) {
    static std::map<std::string, AnimatorControllerRef> cache;
    std::string file = "anims/" + std::string(name) + ".json";
    auto path = Assets::find(file);
    if (path) {
        if (auto it = cache.find(*path); it != cache.end()) return it->second;
    }
    auto doc = SceneLoader::parse(engine, file);  // names the file if it is missing or bad
    // The entry is written after parsing has succeeded. If parse throws, nothing is cached and the
    // next load reads the file again.
    return cache[*path] = parse(engine, *doc, file);
}

}  // namespace ff

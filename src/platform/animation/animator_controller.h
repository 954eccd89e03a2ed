#pragma once
// An animator controller: an asset assets/anims/<name>.json with states,
// their clips, parameters and transitions. Read once, shared by every
// animator that uses it.
//
//   {
//     "bools": {"IsOpen": false},            name: starting value
//     "triggers": ["Idle", "NetInside"],
//     "default": "Closed",                   the first state if left out
//     "states": [
//       {"name": "Open",
//        "length": 0.5,                       seconds; default: the last key or event
//        "loop": false,                       default false
//        "next": "Idle",                      entered when a pass ends (not with loop)
//        "tracks": [
//          {"path": "Body",                   below the animator's node; "" (default) is the node
//           "property": "opacity",
//           "step": true,                     hold each key until the next; default: linear
//           "keys": [[0, 0], [0.25, 1]]}      [seconds, value], in time order
//        ],
//        "events": [{"time": 0.5, "method": "LoadScene"},
//                   {"time": 0.2, "method": "PlaySound", "arg": "WinSound"}]}
//     ],
//     "transitions": [
//       {"from": "Closed", "to": "Open", "bools": {"IsOpen": true}},
//       {"from": "*", "to": "Idle", "trigger": "Idle"}
//     ]
//   }
//
// Track properties and their key values:
//   "position"          [x, y] or [x, y, z], local (z kept when left out)
//   "rotation"          z degrees, or [x, y, z]
//   "scale"             s (x and y), [x, y] or [x, y, z]
//   "color"             the node's Image colour: [r, g, b(, a)] or "#rrggbb(aa)"
//   "opacity"           the alpha of the node's Image colour
//   "active"            true / false (always stepped)
//   "sprite"            the Image's sprite name, or null (always stepped)
//   "anchoredPosition", "offsetMin", "offsetMax"   [x, y] of the node's rect
// Event methods are called by name, with the optional bool, number or
// string argument, on the components of the animator's node.
//
// A transition is taken when all its bools have the given values and its
// trigger (if it has one) is set; the trigger is then used up. Transitions
// are tried in file order, at most one per frame; "from": "*" means any
// state. One without a trigger never restarts the state it leads to.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/base/value.h"

namespace ff {

class Engine;

struct AnimationTrack {
    enum class Property {
        Position,
        Rotation,
        Scale,
        Color,
        Opacity,
        Active,
        Sprite,
        AnchoredPosition,
        OffsetMin,
        OffsetMax
    };
    using Numbers = std::array<float, 4>;

    std::string path;
    Property property = Property::Position;
    bool stepped = false;
    int width = 1;  // numbers given per key
    std::vector<float> times;
    std::vector<Numbers> numbers;      // all properties but Sprite
    std::vector<std::string> sprites;  // Sprite

    // The key in force at `seconds`: the last one at or before it (the
    // first before it starts).
    std::size_t keyAt(float seconds) const;
    // The numbers at `seconds`, held or interpolated.
    Numbers sample(float seconds) const;
};

struct AnimationEvent {
    float time = 0;
    std::string method;
    Value arg;
};

struct AnimatorState {
    std::string name;
    float length = 0;  // seconds
    bool loop = false;
    int next = -1;  // state index
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // in time order
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;
    int to = 0;
    int trigger = -1;                         // trigger index, -1: none
    std::vector<std::pair<int, bool>> bools;  // bool index, value wanted
};

struct AnimatorController {
    std::string file;  // "anims/Bucket.json"
    std::vector<std::string> boolNames;
    std::vector<bool> boolDefaults;
    std::vector<std::string> triggerNames;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;

    // -1 when there is none of that name.
    int stateIndex(std::string_view name) const;
    int boolIndex(std::string_view name) const;
    int triggerIndex(std::string_view name) const;

    // assets/anims/<name>.json, read once; throws LoadError naming the
    // file and the place in it.
    static std::shared_ptr<const AnimatorController> load(Engine& engine, std::string_view name);
    static std::shared_ptr<const AnimatorController> parse(Engine& engine,
                                                           const nlohmann::json& doc,
                                                           const std::string& file);
};

using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

}  // namespace ff

#pragma once
// A component whose methods animation events call; it writes what it hears
// into a shared list ("Ping", "Say a", "Restart").
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace ff::test {

class AnimListener : public Component {
  public:
    static std::vector<std::string>& heard();
    static void registerType();
    static void describe(TypeInfo<AnimListener>& t);

    void Ping() { heard().push_back("Ping"); }
    void Say(std::string what) { heard().push_back("Say " + what); }
    // Replays its own animator from inside an event.
    void Restart();
};

}  // namespace ff::test

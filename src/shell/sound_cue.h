#pragma once
// The scenes' way to play a named sound: put a SoundCue beside an animator
// (or bind a button to it) and call PlayCue("Splash") / StopCue("Shower")
// from an animation event. It asks the sound manager by name, so a mode
// needs no component of its own to make a sound.
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace ff {

class SoundCue : public Component {
  public:
    static void describe(TypeInfo<SoundCue>& t);

    void PlayCue(std::string soundName);
    // Ends a looping sound an earlier cue started.
    void StopCue(std::string soundName);
};

}  // namespace ff

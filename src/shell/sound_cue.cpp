/*
 * Hands sound names from scene events to SoundManager's static calls, so it holds no state and no
 * reference to the manager.
 */
#include "shell/sound_cue.h"

#include "shell/sound_manager.h"

namespace ff {

void SoundCue::describe(TypeInfo<SoundCue>& t) {
    t.method("PlayCue", &SoundCue::PlayCue).method("StopCue", &SoundCue::StopCue);
}

void SoundCue::PlayCue(std::string soundName) {
    SoundManager::PlaySound(soundName);
}

void SoundCue::StopCue(std::string soundName) {
    SoundManager::StopSound(soundName);
}

}  // namespace ff

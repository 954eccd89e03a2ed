#pragma once
// Owns every sound of the game: the music tracks and the effects, each an
// audio source it makes from the catalog's sounds. Lives for the whole run.
// Sounds are asked for directly (play(kShower)) or by name
// (PlaySound("Shower")), the latter through a scheduled call of the
// operation "Play_" + name. The catalog alone says which sounds there are:
// each has its operations "Play_" + name (and "Stop_" + name for a held
// one) and the field its name in camelCase ("shower") that a scene may set
// to a source of its own.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/audio_source.h"
#include "platform/scene/registry.h"
#include "shell/sound_name.h"

namespace ff {

struct CatalogSound;

class SoundManager : public Component {
  public:
    // 1 = on, 0 = off; for the whole run.
    static int musicOn;
    static int soundOn;
    // The parents' levels in per cent, kept as "MusicVolume" and "EffectsVolume".
    static int musicVolume;
    static int effectsVolume;
    // Gives every source the level of its group, heard from the next frame.
    void applyVolumes();

    // The live sound manager, looked up in the loaded scenes when none is
    // cached; may be nullptr.
    static SoundManager* Instance();
    // Runs "Play_" + s / "Stop_" + s on the instance in the next pass over
    // scheduled calls; unknown names play nothing.
    static void PlaySound(std::string_view s);
    static void StopSound(std::string_view s);
    // False when sound is off or the catalog does not mark the sound tracked.
    static bool IsSoundPlaying(std::string_view s);

    // The operations Play_<name> and Stop_<name>: start the sound's source
    // from the beginning, or stop it, when it has a clip and its switch is on.
    void play(const SoundName& sound) { play(sound.name()); }
    void stop(const SoundName& sound) { stop(sound.name()); }
    // The source of the catalog's sound `name`; nullptr for no such sound.
    AudioSource* source(std::string_view name) const;
    // Whether the sound's source plays now, whatever the catalog tracks.
    bool playing(const SoundName& sound) const {
        const AudioSource* s = source(sound.name());
        return s && s->isPlaying();
    }

    void MuteAllSounds() { setMuteOfChildren(true); }
    void UnmuteAllSounds() { setMuteOfChildren(false); }
    // Fades a source out by at most `time` volume units per frame, then
    // stops it and restores its volume.
    Routine FadeOut(Ref<AudioSource> sound, float time);

    static void describe(TypeInfo<SoundManager>& t);

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

  private:
    void play(std::string_view name);
    void stop(std::string_view name);
    static int switchOf(const CatalogSound& sound);
    // The sound's source when it may act: it has a clip and its switch is on.
    AudioSource* actingSource(std::string_view name) const;
    static std::optional<FieldDesc> sourceField(std::string_view field);
    static std::optional<MethodDesc> operation(std::string_view method);
    void setMuteOfChildren(bool mute);

    // By sound name: the source a scene set, else the child of that name.
    std::map<std::string, Ref<AudioSource>, std::less<>> sources_;
    static SoundManager* instance_;
};

}  // namespace ff

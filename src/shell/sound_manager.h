#pragma once
// Owns every sound of the game: two music tracks and the effects, each an
// audio source it makes from the catalog's sounds. Lives for the whole run. Sounds are asked
// for directly (Play_Shower()) or by name (PlaySound("Shower")), the latter
// through a scheduled call of the operation "Play_" + name.
#include <string>
#include <string_view>

#include "platform/audio/audio_source.h"
#include "platform/scene/registry.h"

namespace ff {

// name, source field, switch (music or sound), has a stop operation, known to IsSoundPlaying
#define FF_SOUND_ROWS(X)                                  \
    X(GameplayMusic, gameplayMusic, musicOn, true, false) \
    X(MenuMusic, menuMusic, musicOn, true, false)         \
    X(GetWater, getWater, soundOn, false, false)          \
    X(PourWater, pourWater, soundOn, false, false)        \
    X(DigSand, digSand, soundOn, false, false)            \
    X(SoapingGlass, soapingGlass, soundOn, true, false)   \
    X(ButtonClick, buttonClick, soundOn, false, false)    \
    X(ItemLocked, itemLocked, soundOn, false, false)      \
    X(Dryer, dryer, soundOn, true, true)                  \
    X(Laser, laser, soundOn, true, true)                  \
    X(Thermometer, thermometer, soundOn, false, true)     \
    X(Scissors, scissors, soundOn, false, true)           \
    X(PoppingHook, poppingHook, soundOn, false, true)     \
    X(Spray, spray, soundOn, true, true)                  \
    X(Hammering, hammering, soundOn, false, true)         \
    X(Electroshock, electroshock, soundOn, false, true)   \
    X(WinSound, winSound, soundOn, false, false)          \
    X(Shower, shower, soundOn, true, false)               \
    X(Splash, splash, soundOn, false, false)              \
    X(Sponge, sponge, soundOn, true, true)                \
    X(Creme, creme, soundOn, true, false)                 \
    X(Powder, powder, soundOn, true, false)               \
    X(BigParticle, bigParticle, soundOn, false, false)    \
    X(PickUp, pickUp, soundOn, false, false)              \
    X(Drop, drop, soundOn, false, false)                  \
    X(Appear, appear, soundOn, false, false)              \
    X(FishTrash, fishTrash, soundOn, false, false)        \
    X(TankClear, tankClear, soundOn, false, false)        \
    X(TankFull, tankFull, soundOn, false, false)          \
    X(CoinJingle, coinJingle, soundOn, false, false)      \
    X(Fanfare, fanfare, soundOn, false, false)            \
    X(SplashOpening, splashOpening, soundOn, false, false)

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
    // False when sound is off or the name is not one of the tracked nine.
    static bool IsSoundPlaying(std::string_view s);

#define FF_SOUND_FIELD(name, source, sw, stop, known) AudioSource* source = nullptr;
    FF_SOUND_ROWS(FF_SOUND_FIELD)
#undef FF_SOUND_FIELD

#define FF_SOUND_IF_true(...) __VA_ARGS__
#define FF_SOUND_IF_false(...)
#define FF_SOUND_OPS(name, source, sw, stop, known) \
    void Play_##name() {                            \
        playIf(source, sw);                         \
    }                                               \
    FF_SOUND_IF_##stop(void Stop_##name() { stopIf(source, sw); })
    FF_SOUND_ROWS(FF_SOUND_OPS)
#undef FF_SOUND_OPS

    void MuteAllSounds() {
        setMuteOfChildren(true);
    }
    void UnmuteAllSounds() {
        setMuteOfChildren(false);
    }
    // Fades a source out by at most `time` volume units per frame, then
    // stops it and restores its volume.
    Routine FadeOut(Ref<AudioSource> sound, float time);

    static void describe(TypeInfo<SoundManager>& t);

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

  private:
    AudioSource* sourceNamed(std::string_view name) const;
    static void playIf(AudioSource* s, int on);
    static void stopIf(AudioSource* s, int on);
    void setMuteOfChildren(bool mute);
    static SoundManager* instance_;
};

}  // namespace ff

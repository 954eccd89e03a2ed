/*
 * Keeps the sound and music switches in step in three places: the static flags of SoundManager,
 * the marker images in the scene and the stored preferences. On start the preferences are read
 * into the flags, and the flags then decide which markers appear. A toggle goes the other way: it
 * flips the flag, plays or stops a sound, sets the marker and stores last.
 */
#include "shell/sound_settings.h"

#include "platform/scene/engine.h"
#include "platform/storage/prefs.h"
#include "platform/ui/image.h"
#include "shell/sound_manager.h"

namespace ff {
namespace {

// At namespace scope, so both names are listed at program start, not at the first press.
const SoundName kButtonClick{"ButtonClick"};
const SoundName kMenuMusic{"MenuMusic"};

}  // namespace

void SoundSettings::describe(TypeInfo<SoundSettings>& t) {
    t.method("InitialiseSoundSettings", &SoundSettings::InitialiseSoundSettings)
        .method("SoundOnOff", &SoundSettings::SoundOnOff)
        .method("MusicOnOff", &SoundSettings::MusicOnOff);
}

void SoundSettings::setMarker(const char* name, bool shown) {
    // A missing node or one without an Image is passed over, so the switches still work without
    // their markers.
    if (Node* n = Engine::current().find(name))
        if (auto* image = n->get<Image>()) image->setEnabled(shown);
}

void SoundSettings::store() {
    Prefs::setInt("SoundOn", SoundManager::soundOn);
    Prefs::setInt("MusicOn", SoundManager::musicOn);
    Prefs::flush();
}

void SoundSettings::InitialiseSoundSettings() {
    // One key answers for both, since store() writes them together; on a first run the flags keep
    // their initial values.
    if (Prefs::hasKey("SoundOn")) {
        SoundManager::musicOn = Prefs::getInt("MusicOn");
        SoundManager::soundOn = Prefs::getInt("SoundOn");
    }
    if (SoundManager::soundOn == 0) setMarker("SoundOnOff", true);
    if (SoundManager::musicOn == 0) setMarker("MusicOnOff", true);
}

void SoundSettings::SoundOnOff() {
    if (SoundManager::soundOn == 1) {
        SoundManager::soundOn = 0;
        setMarker("SoundOnOff", true);
    } else {
        SoundManager::soundOn = 1;
        if (SoundManager* s = SoundManager::Instance()) s->play(kButtonClick);
        setMarker("SoundOnOff", false);
    }
    store();
}

void SoundSettings::MusicOnOff() {
    SoundManager* s = SoundManager::Instance();
    if (SoundManager::musicOn == 1) {
        if (s) s->stop(kMenuMusic);  // while the switch still lets it act
        SoundManager::musicOn = 0;
        setMarker("MusicOnOff", true);
    } else {
        SoundManager::musicOn = 1;
        if (s) s->play(kMenuMusic);
        setMarker("MusicOnOff", false);
    }
    store();
}

}  // namespace ff

#include "shell/sound_manager.h"

#include <algorithm>

#include "core/catalog.h"
#include "platform/base/log.h"
#include "platform/base/screen.h"
#include "platform/scene/engine.h"
#include "platform/storage/prefs.h"
#include "shell/cached_instance.h"

namespace ff {
namespace {

// The catalog's sounds against the manager's operations, both ways, and
// each sound's clip: a sound plays only with an operation and a clip.
std::vector<std::string> problemsOf(const SoundManager& m) {
    std::vector<std::string> problems;
    const Catalog& catalog = Catalog::current();
    const std::string of = std::string(Catalog::kFile) + "'s sound '";
    for (const CatalogSound& s : catalog.sounds) {
        if (!m.typeDesc()->method("Play_" + s.name))
            problems.push_back(of + s.name + "' has no operation Play_" + s.name);
        std::string error = "missing";
        if (!AudioClip::load(s.name, &error)) problems.push_back(of + s.name + "': " + error);
    }
#define FF_SOUND_LISTED(name, source, sw, stop, known)                  \
    if (catalog.soundIndex(#name) < 0)                                  \
        problems.push_back("operation Play_" #name " plays no sound " + \
                           std::string(Catalog::kFile) + " lists");
    FF_SOUND_ROWS(FF_SOUND_LISTED)
#undef FF_SOUND_LISTED
    return problems;
}

}  // namespace

int SoundManager::musicOn = 1;
int SoundManager::musicVolume = 100;
int SoundManager::effectsVolume = 100;
int SoundManager::soundOn = 1;
SoundManager* SoundManager::instance_ = nullptr;

void SoundManager::describe(TypeInfo<SoundManager>& t) {
#define FF_SOUND_DESCRIBE(name, source, sw, stop, known) \
    t.field(#source, &SoundManager::source).method("Play_" #name, &SoundManager::Play_##name);
    FF_SOUND_ROWS(FF_SOUND_DESCRIBE)
#undef FF_SOUND_DESCRIBE
#define FF_SOUND_DESCRIBE_STOP(name, source, sw, stop, known) \
    FF_SOUND_IF_##stop(t.method("Stop_" #name, &SoundManager::Stop_##name);)
    FF_SOUND_ROWS(FF_SOUND_DESCRIBE_STOP)
#undef FF_SOUND_DESCRIBE_STOP
    t.method("MuteAllSounds", &SoundManager::MuteAllSounds)
        .method("UnmuteAllSounds", &SoundManager::UnmuteAllSounds)
        .checks(problemsOf);
}

SoundManager* SoundManager::Instance() {
    return cachedInstance(instance_);
}

void SoundManager::PlaySound(std::string_view s) {
    if (SoundManager* m = Instance()) m->scheduleByName("Play_" + std::string(s), 0);
}

void SoundManager::StopSound(std::string_view s) {
    SoundManager* m = Instance();
    // A one-shot sound has no stop: asking for one is not a mistake to warn of.
    const std::string stop = "Stop_" + std::string(s);
    if (m && m->typeDesc()->method(stop)) m->scheduleByName(stop, 0);
}

bool SoundManager::IsSoundPlaying(std::string_view s) {
    if (s.empty() || soundOn != 1) return false;
    SoundManager* m = Instance();
    if (!m) return false;
#define FF_SOUND_PLAYING(name, source, sw, stop, known) \
    if (known && s == #name) return m->source && m->source->isPlaying();
    FF_SOUND_ROWS(FF_SOUND_PLAYING)
#undef FF_SOUND_PLAYING
    return false;
}

void SoundManager::playIf(AudioSource* s, int on) {
    if (s && s->clip && on == 1) s->play();
}

void SoundManager::stopIf(AudioSource* s, int on) {
    if (s && s->clip && on == 1) s->stop();
}

void SoundManager::setMuteOfChildren(bool mute) {
    for (const auto& child : node()->children())
        if (auto* source = child->get<AudioSource>()) source->mute = mute;
}

Routine SoundManager::FadeOut(Ref<AudioSource> sound, float time) {
    if (!sound) co_return;
    const float remembered = sound->volume;
    while (sound->volume != 0.0f) {
        sound->volume = moveTowards(sound->volume, 0.0f, time);
        co_await nextFrame();
    }
    sound->stop();
    sound->volume = remembered;
}

void SoundManager::onCreate() {
    // At creation rather than first run: a scene change before the first
    // frame (a start straight into another scene) must not lose it.
    node()->keepAlive();
    // One source per sound of the catalog, a child named for it; a scene
    // that sets a source itself (a test's small scene) keeps its own.
    for (const CatalogSound& s : Catalog::current().sounds) {
        if (node()->child(s.name)) continue;
        auto* source = node()->createChild(s.name)->add<AudioSource>();
        std::string error = "missing";
        source->clip = AudioClip::load(s.name, &error);
        if (!source->clip)
            Log::warning(std::string(Catalog::kFile) + "'s sound '" + s.name + "': " + error +
                         "; playing silence instead");
        source->volume = s.volume;
        source->loop = s.loop;
    }
#define FF_SOUND_FIND(name, source, sw, stop, known) \
    if (!source) source = sourceNamed(#name);
    FF_SOUND_ROWS(FF_SOUND_FIND)
#undef FF_SOUND_FIND
}

AudioSource* SoundManager::sourceNamed(std::string_view name) const {
    const Node* child = node()->child(name);
    return child ? child->get<AudioSource>() : nullptr;
}

void SoundManager::onStart() {
    if (Prefs::hasKey("SoundOn")) {
        musicOn = Prefs::getInt("MusicOn");
        soundOn = Prefs::getInt("SoundOn");
    }
    musicVolume = std::clamp(Prefs::getInt("MusicVolume", 100), 0, 100);
    effectsVolume = std::clamp(Prefs::getInt("EffectsVolume", 100), 0, 100);
    applyVolumes();
    Screen::setSleepTimeout(-1);
}

void SoundManager::applyVolumes() {
#define FF_SOUND_GAIN(name, source, sw, stop, known) \
    if (source) source->gain = (&sw == &musicOn ? musicVolume : effectsVolume) / 100.0f;
    FF_SOUND_ROWS(FF_SOUND_GAIN)
#undef FF_SOUND_GAIN
}

void SoundManager::onDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace ff

/*
 * Turns the catalog's sounds into audio sources and into the fields and operations that scenes
 * refer to by name. onCreate completes sources_ with an entry for each catalog sound; onStart then
 * reads the stored switches and levels and sets the gains, which needs those entries. PlaySound
 * and StopSound schedule an operation by name, and that operation ends in play or stop, where
 * actingSource decides whether the source may act.
 */
#include "shell/sound_manager.h"

#include <algorithm>
#include <cctype>

#include "core/catalog.h"
#include "platform/base/log.h"
#include "platform/base/screen.h"
#include "platform/scene/engine.h"
#include "platform/storage/prefs.h"
#include "shell/cached_instance.h"

namespace ff {
namespace {

// A negative index means the catalog does not list the name. The pointer leads into the catalog's
// own list, so use it at once rather than keep it.
const CatalogSound* soundNamed(std::string_view name) {
    const Catalog& catalog = Catalog::current();
    const int i = catalog.soundIndex(name);
    return i < 0 ? nullptr : &catalog.sounds[static_cast<std::size_t>(i)];
}

// "shower" for "Shower".
std::string fieldNameOf(std::string_view sound) {
    std::string field(sound);
    if (!field.empty()) field[0] = static_cast<char>(std::tolower(field[0]));
    return field;
}

// Each sound's clip, and the catalog against the sounds the code plays:
// a sound plays only with a clip, and only what the catalog lists.
std::vector<std::string> problemsOf(const SoundManager&) {
    std::vector<std::string> problems;
    const std::string of = std::string(Catalog::kFile) + "'s sound '";
    for (const CatalogSound& s : Catalog::current().sounds) {
        // Set anew for each sound, so that one sound's error is not reported for the next.
        std::string error = "missing";
        if (!AudioClip::load(s.name, &error)) problems.push_back(of + s.name + "': " + error);
    }
    for (std::string_view name : SoundName::used())
        if (!soundNamed(name))
            problems.push_back("the code plays sound '" + std::string(name) + "', which " +
                               Catalog::kFile + " does not list");
    return problems;
}

}  // namespace

// These values hold until onStart reads the preferences.
int SoundManager::musicOn = 1;
int SoundManager::musicVolume = 100;
int SoundManager::effectsVolume = 100;
int SoundManager::soundOn = 1;
SoundManager* SoundManager::instance_ = nullptr;

void SoundManager::describe(TypeInfo<SoundManager>& t) {
    t.method("MuteAllSounds", &SoundManager::MuteAllSounds)
        .method("UnmuteAllSounds", &SoundManager::UnmuteAllSounds)
        .fieldsNamedBy(&SoundManager::sourceField)
        .methodsNamedBy(&SoundManager::operation)
        .checks(problemsOf);
}

// Resolves a field that a scene sets: "shower" matches the catalog's "Shower", and loading it
// stores the reference in sources_ under "Shower". Other field names give nullopt.
std::optional<FieldDesc> SoundManager::sourceField(std::string_view field) {
    for (const CatalogSound& s : Catalog::current().sounds) {
        if (fieldNameOf(s.name) != field) continue;
        return FieldDesc{std::string(field), MemberKey(),
                         [name = s.name](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                             auto& manager = static_cast<SoundManager&>(c);
                             FieldCodec<Ref<AudioSource>>::load(manager.sources_[name], j, ctx);
                         }};
    }
    return std::nullopt;
}

std::optional<MethodDesc> SoundManager::operation(std::string_view method) {
    constexpr std::string_view kPlay = "Play_", kStop = "Stop_";
    const bool plays = method.starts_with(kPlay);
    if (!plays && !method.starts_with(kStop)) return std::nullopt;
    // Both prefixes are five characters long, so the one size serves for either: "Play_Shower" and
    // "Stop_Shower" both leave "Shower".
    const CatalogSound* s = soundNamed(method.substr(kPlay.size()));
    if (!s || (!plays && !s->loop)) return std::nullopt;  // a one-shot has no stop
    return MethodDesc{std::string(method), MemberKey(), ArgKind::None,
                      [plays, name = s->name](Component& c, const Value&) {
                          auto& manager = static_cast<SoundManager&>(c);
                          // The casts choose the private string_view overloads; the public ones
                          // take a SoundName.
                          plays ? manager.play(std::string_view(name))
                                : manager.stop(std::string_view(name));
                      }};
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
    const CatalogSound* sound = soundNamed(s);
    if (!m || !sound || !sound->tracked) return false;
    AudioSource* source = m->source(s);
    return source && source->isPlaying();
}

int SoundManager::switchOf(const CatalogSound& sound) {
    return sound.music ? musicOn : soundOn;
}

AudioSource* SoundManager::actingSource(std::string_view name) const {
    const CatalogSound* sound = soundNamed(name);
    AudioSource* s = source(name);
    // Stopping passes this check too: once a sound's switch is off, stop leaves its source as it
    // is, so a sound that must end has to be stopped before the switch changes.
    return sound && s && s->clip && switchOf(*sound) == 1 ? s : nullptr;
}

void SoundManager::play(std::string_view name) {
    if (AudioSource* s = actingSource(name)) s->play();
}

void SoundManager::stop(std::string_view name) {
    if (AudioSource* s = actingSource(name)) s->stop();
}

AudioSource* SoundManager::source(std::string_view name) const {
    auto it = sources_.find(name);
    return it == sources_.end() ? nullptr : it->second.get();
}

void SoundManager::setMuteOfChildren(bool mute) {
    // Goes by the node's direct children, not by sources_, so a source that a scene set from
    // elsewhere is not touched.
    for (const auto& child : node()->children())
        if (auto* source = child->get<AudioSource>()) source->mute = mute;
}

Routine SoundManager::FadeOut(Ref<AudioSource> sound, float time) {
    if (!sound) co_return;
    const float remembered = sound->volume;
    // Comparing with exactly 0 works because moveTowards ends on its target instead of passing it:
    // from 0.5 with a time of 0.2 the volume goes to 0.3, 0.1 and 0. The time must be above 0, or
    // the loop does not end.
    while (sound->volume != 0.0f) {
        sound->volume = moveTowards(sound->volume, 0.0f, time);
        co_await nextFrame();
    }
    sound->stop();
    // Restored only after the stop, so the old loudness is not heard again and the next play is
    // not silent.
    sound->volume = remembered;
}

void SoundManager::onCreate() {
    // At creation rather than first run: a scene change before the first
    // frame (a start straight into another scene) must not lose it.
    node()->keepAlive();
    // One source per sound of the catalog: the one the scene set, else the
    // child named for it (a test's small scene), else one it makes.
    for (const CatalogSound& s : Catalog::current().sounds) {
        // A reference into the map: the lookup adds an empty entry if the scene set none, and the
        // assignments below fill it.
        Ref<AudioSource>& source = sources_[s.name];
        if (source) continue;
        if (const Node* child = node()->child(s.name)) {
            // A child's source is taken with its own clip, volume and loop; the catalog's values
            // go only to sources made below.
            source = child->get<AudioSource>();
            continue;
        }
        auto* made = node()->createChild(s.name)->add<AudioSource>();
        std::string error = "missing";
        made->clip = AudioClip::load(s.name, &error);
        if (!made->clip)
            Log::warning(std::string(Catalog::kFile) + "'s sound '" + s.name + "': " + error +
                         "; playing silence instead");
        made->volume = s.volume;
        made->loop = s.loop;
        // Stored even without a clip, so source() still finds it, while actingSource turns it down
        // and nothing plays.
        source = made;
    }
}

void SoundManager::onStart() {
    // This key stands for both switches: without it MusicOn is not read either, and both keep the
    // values they have, 1 on a first run.
    if (Prefs::hasKey("SoundOn")) {
        musicOn = Prefs::getInt("MusicOn");
        soundOn = Prefs::getInt("SoundOn");
    }
    // A missing level counts as 100, and a stored 150 or -5 is brought to 100 or 0.
    musicVolume = std::clamp(Prefs::getInt("MusicVolume", 100), 0, 100);
    effectsVolume = std::clamp(Prefs::getInt("EffectsVolume", 100), 0, 100);
    applyVolumes();
    Screen::setSleepTimeout(-1);
}

void SoundManager::applyVolumes() {
    // With musicVolume at 40 a music source gets a gain of 0.4; dividing by a float matters, as
    // whole numbers would give 0 for any level below 100. The gain is separate from volume, which
    // onCreate sets for each sound and FadeOut changes, so neither is disturbed.
    for (const CatalogSound& s : Catalog::current().sounds)
        if (AudioSource* a = source(s.name))
            a->gain = (s.music ? musicVolume : effectsVolume) / 100.0f;
}

void SoundManager::onDestroy() {
    // Clears the cached pointer only if it is this one, so a manager that replaced it stays
    // reachable.
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace ff

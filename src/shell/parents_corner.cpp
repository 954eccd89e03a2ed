/*
 * Runs the parents' settings panel, which opens only after the parental gate has been passed. Each
 * button handler changes a setting where it is kept, in the preferences or in the class that owns
 * it, and then calls refresh, which reads the values back into the labels. Progress goes out to a
 * file and comes back through load, whether it was read from disk or uploaded through a browser
 * page. The outcome of saving, loading or starting over appears on a status line that refresh
 * leaves alone.
 */
#include "shell/parents_corner.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>

#include "platform/base/host.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/services/translation.h"
#include "platform/storage/prefs.h"
#include "platform/storage/storage.h"
#include "platform/ui/label.h"
#include "shell/break_reminder.h"
#include "shell/free_coins_switch.h"
#include "shell/menu_manager.h"
#include "shell/parental_gate.h"
#include "shell/play_time.h"
#include "shell/progress_file.h"
#include "shell/sound_manager.h"

namespace ff {
namespace {

// One choice of the language button.
struct Language {
    const char* code;  // "" follows the desktop
    const char* name;  // in its own language, so a parent finds theirs in any
};
// The order is the order in which the button steps through them. Entry 0 must stay the one that
// follows the computer, because keptLanguage falls back to it.
constexpr std::array<Language, 11> kLanguages = {{
    {"", N_("Like the computer")},
    {"en", "English"},
    {"de", "Deutsch"},
    {"es", "Español"},
    {"fr", "Français"},
    {"it", "Italiano"},
    {"nl", "Nederlands"},
    {"pl", "Polski"},
    {"pt", "Português"},
    {"ru", "Русский"},
    {"tr", "Türkçe"},
}};

// Gives an index into kLanguages. A kept code that matches no entry gives 0, so the result can be
// used as an index without a check.
std::size_t keptLanguage() {
    const std::string code = Prefs::getString("Language");
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (code == kLanguages[i].code) return i;
    return 0;
}

// Does nothing if the node or its label is missing, so a panel without one of the rows still
// works.
void setText(const Node& below, const char* path, const std::string& text) {
    if (Node* n = below.find(path))
        if (auto* label = n->get<Label>()) label->text = text;
}

// Changes the caller's volume in place; steps may be negative. One step from 75 gives 100, and a
// further one stays there because of the clamp. The value is stored even when the scene has no
// SoundManager to apply it to.
void changeVolume(int& volume, const char* key, int steps) {
    volume = std::clamp(volume + steps * ParentsCorner::kVolumeStep, 0, 100);
    Prefs::setInt(key, volume);
    Prefs::flush();
    if (SoundManager* sound = SoundManager::Instance()) sound->applyVolumes();
}

}  // namespace

std::string ParentsCorner::localeDir;
bool ParentsCorner::languageFixed = false;

void ParentsCorner::describe(TypeInfo<ParentsCorner>& t) {
    t.method("Open", &ParentsCorner::Open)
        .method("MusicVolume", &ParentsCorner::MusicVolume)
        .method("EffectsVolume", &ParentsCorner::EffectsVolume)
        .method("NextLanguage", &ParentsCorner::NextLanguage)
        .method("FreeCoinsCardOnOff", &ParentsCorner::FreeCoinsCardOnOff)
        .method("NextPlayLimit", &ParentsCorner::NextPlayLimit)
        .method("NextBreakReminder", &ParentsCorner::NextBreakReminder)
        .method("SaveProgress", &ParentsCorner::SaveProgress)
        .method("LoadProgress", &ParentsCorner::LoadProgress)
        .method("StartOver", &ParentsCorner::StartOver)
        .expectsBelow(kStartOverTextPath)
        .expectsBelow(kStatusPath)
        .expectsBelow(kMusicValuePath)
        .expectsBelow(kEffectsValuePath)
        .expectsBelow(kLanguageValuePath)
        .expectsBelow(kFreeCoinsValuePath)
        .expectsBelow(kPlayLimitValuePath)
        .expectsBelow(kBreakValuePath);
}

void ParentsCorner::applyKeptLanguage() {
    // A language fixed on the command line wins over the kept one. With no kept choice,
    // chooseLanguage isn't called from here at all.
    if (!languageFixed && Prefs::hasKey("Language"))
        chooseLanguage(localeDir, kLanguages[keptLanguage()].code);
}

bool ParentsCorner::freeCoinsCardOn() {
    // The card counts as on until a parent turns it off, so the first tap on a fresh game stores
    // 0.
    return Prefs::getInt("FreeCoinsCard", 1) != 0;
}

void ParentsCorner::Open() {
    // The body runs only after a right answer; a gate that is closed instead leaves the panel as
    // it was.
    ParentalGate::ask([this] {
        Log::info("Parents' corner opened");
        // Forgets a first tap from an earlier visit, so starting over needs two taps again.
        startOverAsked_ = false;
        tell("");
        // Filled in before the panel is shown, so that it doesn't appear with old values.
        refresh();
        if (MenuManager* menu = MenuManager::ofScene()) menu->ShowPopUpMenu(node());
    });
}

void ParentsCorner::MusicVolume(int steps) {
    changeVolume(SoundManager::musicVolume, "MusicVolume", steps);
    refresh();
}

void ParentsCorner::EffectsVolume(int steps) {
    changeVolume(SoundManager::effectsVolume, "EffectsVolume", steps);
    refresh();
}

void ParentsCorner::NextLanguage() {
    // Wraps round: from the last entry, index 10, the next is 11 % 11 = 0.
    const Language& next = kLanguages[(keptLanguage() + 1) % kLanguages.size()];
    Prefs::setString("Language", next.code);
    Prefs::flush();
    chooseLanguage(localeDir, next.code);
    refresh();
}

void ParentsCorner::FreeCoinsCardOnOff() {
    Prefs::setInt("FreeCoinsCard", freeCoinsCardOn() ? 0 : 1);
    Prefs::flush();
    FreeCoinsSwitch::applyToScene();
    refresh();
}

void ParentsCorner::NextPlayLimit() {
    // PlayTime holds the choice itself; refresh asks it for the new limit through limitMinutes.
    PlayTime::nextLimit();
    refresh();
}

void ParentsCorner::NextBreakReminder() {
    BreakReminder::nextChoice();
    refresh();
}

std::string ParentsCorner::progressPath() {
    // getenv gives null for a variable that isn't set, and desktopPath is handed that as it is.
    return ProgressFile::desktopPath(std::getenv("XDG_DOCUMENTS_DIR"), std::getenv("HOME"));
}

void ParentsCorner::SaveProgress() {
    if (host::filesThroughPage()) {
        host::offerDownload(ProgressFile::kFileName, ProgressFile::exportProgress());
        tell(trFormat(N_("Progress saved in {0}"), ProgressFile::kFileName));
        return;
    }
    const std::string path = progressPath();
    std::error_code ec;
    // The error_code form doesn't throw. ec isn't looked at, because a folder that is still
    // missing makes the write below fail, and that is reported.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    tell(writeFileAtomic(path, ProgressFile::exportProgress())
             ? trFormat(N_("Progress saved in {0}"), path)
             : trFormat(N_("Could not save in {0}"), path));
}

void ParentsCorner::LoadProgress() {
    if (host::filesThroughPage()) {
        // Only asks for the file; it is picked up by onFrame later, so there is no status to show
        // yet.
        host::askForUpload();
        return;
    }
    const std::string path = progressPath();
    std::error_code ec;
    // For a missing file this sets ec instead of throwing. The size is looked at first, so that a
    // file over kMaxBytes isn't read into memory.
    const auto size = std::filesystem::file_size(path, ec);
    std::optional<std::string> bytes;
    if (!ec && size <= ProgressFile::kMaxBytes) bytes = readFile(path);
    load(path, bytes);
}

void ParentsCorner::onFrame() {
    // Polled on every frame, because the upload comes at a time of the player's choosing. The same
    // size limit applies as for a file on disk.
    if (auto upload = host::takeUpload(ProgressFile::kMaxBytes)) load(upload->name, upload->bytes);
}

// Takes both sources to one of three messages. Empty bytes mean there was nothing to read; the
// reason for a refused import goes to the log only, while the parent sees a general sentence.
void ParentsCorner::load(const std::string& from, const std::optional<std::string>& bytes) {
    std::string why;
    if (!bytes) {
        tell(trFormat(N_("No progress file in {0}"), from));
    } else if (!ProgressFile::importProgress(*bytes, why)) {
        Log::warning("Progress not loaded from " + from + ": " + why);
        tell(trFormat(N_("{0} is not a progress file of this game"), from));
    } else {
        tell(trFormat(N_("Progress loaded from {0}"), from));
    }
}

void ParentsCorner::StartOver() {
    // The first tap changes nothing but the button's text. The flag stays set while other settings
    // are changed, until the second tap or the next Open.
    if (!startOverAsked_) {
        startOverAsked_ = true;
        refresh();
        return;
    }
    // Cleared before the work, so that whether it succeeds or fails the next tap is a first tap
    // again.
    startOverAsked_ = false;
    if (ProgressFile::startOver()) {
        tell(tr(N_("Started over. The old progress is kept in the game's data folder.")));
    } else {
        tell(tr(N_("Could not keep a copy, so nothing was changed.")));
    }
    // Puts the button's first wording back and reads all the settings again after the reset.
    refresh();
}

void ParentsCorner::tell(const std::string& status) {
    setText(*node(), kStatusPath, status);
}

// Reads every value afresh from its owner and keeps no copy, so a handler needs only to make its
// change and call this.
void ParentsCorner::refresh() {
    setText(*node(), kStartOverTextPath,
            startOverAsked_ ? N_("Tap again to start over") : N_("Start over"));
    setText(*node(), kMusicValuePath, std::to_string(SoundManager::musicVolume) + " %");
    setText(*node(), kEffectsValuePath, std::to_string(SoundManager::effectsVolume) + " %");
    setText(*node(), kLanguageValuePath, kLanguages[keptLanguage()].name);
    setText(*node(), kFreeCoinsValuePath, freeCoinsCardOn() ? N_("On") : N_("Off"));
    // 0 stands for no limit here, and for no reminder in everyMinutes below.
    const int limit = PlayTime::limitMinutes();
    setText(*node(), kPlayLimitValuePath,
            limit ? trFormat(N_("{0} minutes"), limit) : std::string(N_("No limit")));
    const int every = BreakReminder::everyMinutes();
    setText(*node(), kBreakValuePath,
            every ? trFormat(N_("Every {0} minutes"), every) : std::string(N_("Off")));
}

}  // namespace ff

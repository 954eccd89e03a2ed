#pragma once
// The parents' corner, behind the grown-ups' gate: music and effects
// levels, the game's language and the free-coins card. Every choice applies
// at once and is kept in the preferences ("MusicVolume", "EffectsVolume",
// "Language", "FreeCoinsCard"), with the day's play limit and the break
// reminder. Also keeping the progress in a file, and
// starting over.
#include <optional>
#include <string>

#include "platform/scene/registry.h"

namespace ff {

class ParentsCorner : public Component {
  public:
    static constexpr const char* kPath = "PopUps/PopUpParents";  // below "Canvas"
    static constexpr const char* kMusicValuePath = "AnimationHolder/Body/Music/Value";
    static constexpr const char* kEffectsValuePath = "AnimationHolder/Body/Effects/Value";
    static constexpr const char* kLanguageValuePath = "AnimationHolder/Body/Language/Value/Text";
    static constexpr const char* kFreeCoinsValuePath = "AnimationHolder/Body/FreeCoins/Value/Text";
    static constexpr const char* kPlayLimitValuePath = "AnimationHolder/Body/PlayLimit/Value/Text";
    static constexpr const char* kBreakValuePath = "AnimationHolder/Body/Break/Value/Text";
    static constexpr const char* kStartOverTextPath =
        "AnimationHolder/Body/Progress/StartOver/Text";
    static constexpr const char* kStatusPath = "AnimationHolder/Body/Status";
    static constexpr int kVolumeStep = 25;  // per cent

    // Where the compiled catalogues are, and whether the command line fixed
    // the language (the kept choice then waits for a run without it).
    static std::string localeDir;
    static bool languageFixed;
    // The kept language, at start; an empty choice follows the desktop.
    static void applyKeptLanguage();
    static bool freeCoinsCardOn();

    // The small button on the main menu: the gate first, then the corner.
    void Open();
    void MusicVolume(int steps);
    void EffectsVolume(int steps);
    void NextLanguage();
    void FreeCoinsCardOnOff();
    void NextPlayLimit();
    void NextBreakReminder();
    // The whole progress to ProgressFile::desktopPath and back; in the
    // browser a download, and an upload read on a later frame.
    void SaveProgress();
    void LoadProgress();
    // The first tap asks again; the second keeps a copy and starts afresh.
    void StartOver();

    static void describe(TypeInfo<ParentsCorner>& t);
    void onFrame() override;

  private:
    void load(const std::string& from, const std::optional<std::string>& bytes);
    void refresh();
    void tell(const std::string& status);
    static std::string progressPath();

    bool startOverAsked_ = false;
};

}  // namespace ff

#pragma once
// The game-wide state: statics that every scene reads and writes, and the
// save file that keeps four of them across runs. One GlobalVariables lives
// on the node "GlobalVariables" of the first scene and survives scene loads;
// a second one would reset the statics and reload the file.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/save_data.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace ff {

class GlobalVariables : public Component {
  public:
    static constexpr const char* kPath = "GlobalVariables";
    // --- game-wide state. Until the component is created the arrays are
    // empty and the numbers 0.
    // One slot per catalog entry (at least as many as the save file holds):
    // fish kind p's count; the decoration (catalog position) in place h.
    static std::vector<int> fishIndexes;  // saved
    static std::vector<int> decoIndexes;  // kEmptyPlace = empty; saved
    static int coins;                     // saved
    static bool decoTutorialShown;        // saved
    static int coinsRewardDoctor;         // 5 once created; never saved
    static int coinsRewardCleaning;       // 10 once created; never saved
    static std::string sceneToLoad;       // empty: none
    static bool sceneLoading;             // the decoration scene is rebuilding the saved tank

    // How Save puts bytes on disk: by default a temporary file, fsync and a
    // rename over the old save. Swapped only to simulate failing storage.
    using FileWriter = bool (*)(const std::string& path, std::string_view bytes);
    static FileWriter writeFile;

    // Files larger than this are no save of ours and are not read.
    static constexpr std::size_t kMaxSaveFileBytes = 1 << 20;

    const std::string saveFileName = "SavkeFile";
    SaveData data;  // the record of the latest save or load

    static void describe(TypeInfo<GlobalVariables>& t);

    // Keeps the node alive, sets the defaults, loads the save, logs
    // "GameLoaded", then sets the reward amounts.
    void onCreate() override;
    // Paused or resumed alike: saves, then logs "ApplicationPaused".
    void onPause(bool paused) override;

    // Flushes the preferences and writes the four saved statics. A failed
    // write logs a warning and leaves the previous save as it was; so does
    // every save after a load that could not open the file.
    void Save();
    // Save() on the game's instance, when there is one.
    static void saveNow();
    // The game's instance, on the node "GlobalVariables", if there is one.
    static GlobalVariables* instance();
    // False after a load that could not open the save: it is not written over.
    bool writable() const { return !keepUnwritten_; }
    // Puts encoded save bytes on disk through writeFile; false if that failed.
    bool writeSaveFile(std::string_view bytes);
    // The tank and the coins as a first run has them, before any file is read.
    static void startFresh();
    // The four saved statics as a record.
    static SaveData toSaveData();
    // Reads the save into the statics. Arrays of other lengths are padded
    // with the defaults or cut; fish beyond kMaxTankFish are dropped from
    // the last kinds, and a negative count or balance reads as 0. A file that cannot be read is
    // renamed to
    // "<file>.bad" (or .bad2, .bad3, ... if taken), and the statics stay;
    // one that cannot be opened at all is left in place.
    void Load();
    // Changes the balance (an award, or a negative spend), stopping at 0 and
    // the largest int, and logs it with its reason and the new balance:
    // "Coins +5 (patient treated): 55".
    static void addCoins(int amount, std::string_view reason);
    // All fish counted in fishIndexes.
    static int fishInTank();
    // Logs a last line and switches the debug log off.
    void DisableLog();

    // <data directory>/SavkeFile.dat
    std::string savePath() const;

  private:
    std::string fileName() const { return saveFileName + ".dat"; }
    bool keepUnwritten_ = false;
};

}  // namespace ff

/*
 * Keeps the tank, coins and tutorial flag in static fields and moves them between memory and the
 * save file. onCreate sets the defaults, lets purchase finish what was interrupted, then loads;
 * Load overwrites the defaults with what it can read and brings the arrays to the catalog's slot
 * counts. Save goes the other way, splitting the tank with storeTank into the save file's arrays
 * and an extras file. keepUnwritten_ links the two: Load sets it when the file could not be
 * opened, and Save then leaves that file alone.
 */
#include "core/global_variables.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <numeric>
#include <optional>

#include <fmt/format.h>

#include "core/catalog.h"
#include "core/collection.h"
#include "core/purchase.h"
#include "core/stored_tank.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "platform/storage/prefs.h"
#include "platform/storage/storage.h"

namespace ff {

std::vector<int> GlobalVariables::fishIndexes;
std::vector<int> GlobalVariables::decoIndexes;
int GlobalVariables::coins = 0;
bool GlobalVariables::decoTutorialShown = false;
int GlobalVariables::coinsRewardDoctor = 0;
int GlobalVariables::coinsRewardCleaning = 0;
std::string GlobalVariables::sceneToLoad;
bool GlobalVariables::sceneLoading = false;
GlobalVariables::FileWriter GlobalVariables::writeFile = writeFileAtomic;

namespace {

constexpr int kRewardDoctor = 5;
constexpr int kRewardCleaning = 10;

// Every mode indexes all slots, so a stored array of another length is
// padded with `fill` or cut.
std::vector<int> fitted(std::vector<int> values, std::size_t length, int fill,
                        std::string_view name, const std::string& file) {
    if (values.size() != length) {
        Log::warning(std::string(name) + " in " + file + " has " + std::to_string(values.size()) +
                     " entries; using " + std::to_string(length));
        // resize does both: with a length of 4, {1, 2} becomes {1, 2, fill, fill} and a list of
        // five loses its last.
        values.resize(length, fill);
    }
    return values;
}

// One slot per catalog entry, and never fewer than the save file holds.
std::size_t fishSlots() {
    return std::max<std::size_t>(kSavedFishSlots, Catalog::current().fish.size());
}
std::size_t placeSlots() {
    return std::max<std::size_t>(kSavedPlaces, Catalog::current().places.size());
}

// What the catalog added beyond the save file's arrays; none when there is
// no such file, and a damaged one is kept aside.
TankExtras readTankExtras() {
    if (!Storage::exists(TankExtras::kFileName)) return {};
    std::string why = "cannot be read";
    std::optional<std::string> bytes = Storage::read(TankExtras::kFileName);
    std::optional<TankExtras> extras = bytes ? decodeTankExtras(*bytes, why) : std::nullopt;
    if (extras) return *extras;
    keepDamagedAside(Storage::path(TankExtras::kFileName), why);
    return {};
}

// Drops fish from the last kinds until the tank's cap holds.
std::vector<int> capped(std::vector<int> counts) {
    int total = 0;
    for (int& count : counts) {
        // The room left shrinks as the total grows, and the total never passes the cap, so the
        // upper bound stays at 0 or above. If the cap were 10, counts of 6, 7 and 2 would become
        // 6, 4 and 0; a negative count becomes 0.
        count = std::clamp(count, 0, kMaxTankFish - total);
        total += count;
    }
    return counts;
}

// Why a save was not loaded: `damaged` only when its bytes were read and
// are no save of ours; otherwise the file could not be opened or read.
struct ReadFailure {
    std::string why;
    bool damaged = false;
};

std::optional<SaveData> readSave(const std::string& path, ReadFailure& failure) {
    std::error_code ec;
    std::optional<std::string> bytes = readFile(path, ec, GlobalVariables::kMaxSaveFileBytes);
    if (!bytes) {
        // A file over the size limit counts as damaged, so Load sets it aside; other read errors
        // leave `damaged` false and the file in place.
        failure = {ec.message(), ec == ReadRefusal::TooLarge};
        return std::nullopt;
    }
    failure.damaged = true;
    return decodeSaveData(*bytes, failure.why);
}

}  // namespace

void GlobalVariables::describe(TypeInfo<GlobalVariables>& t) {
    t.method("Save", &GlobalVariables::Save).method("DisableLog", &GlobalVariables::DisableLog);
}

std::string GlobalVariables::savePath() const {
    return Storage::path(fileName());
}

void GlobalVariables::onCreate() {
    node()->keepAlive();
    // Defaults come first because Load returns early, leaving these values, when the save is
    // missing, unopened or damaged.
    startFresh();
    // Before both loads, so they read the files as this call leaves them.
    purchase::completeInterrupted(*this);
    Load();
    Collection::load();
    Log::info("GameLoaded");
    coinsRewardDoctor = kRewardDoctor;
    coinsRewardCleaning = kRewardCleaning;
}

void GlobalVariables::onPause(bool /*paused*/) {
    Save();
    Log::info("ApplicationPaused");
}

void GlobalVariables::Load() {
    keepUnwritten_ = false;
    if (!Storage::exists(fileName())) {
        Log::info(saveFileName + " doesn't exist!");
        return;
    }
    Log::info("Loading variables... " + Storage::dataDir());
    data = SaveData{};
    ReadFailure failure;
    std::optional<SaveData> stored = readSave(savePath(), failure);
    if (!stored && !failure.damaged) {
        // Perhaps only for now (permissions, a busy disk): never replace it.
        keepUnwritten_ = true;
        Log::warning(fileName() + " cannot be opened (" + failure.why +
                     "); playing on the defaults and leaving it as it is");
        return;
    }
    if (!stored) {
        // keepUnwritten_ stays false here, so a later Save may write a new file under the same
        // name.
        keepDamagedAside(savePath(), failure.why);
        return;
    }
    data = std::move(*stored);
    // An array the save lacks leaves the defaults from startFresh, which already have a slot for
    // each catalog entry.
    if (data.fishIndexes) {
        // Fitted to the save file's own length first, so a wrong length is warned about; the
        // growth to the catalog's slots after it is normal and silent.
        fishIndexes = fitted(*data.fishIndexes, kSavedFishSlots, 0, "fishIndexes", fileName());
        fishIndexes.resize(fishSlots(), 0);
    }
    if (data.decoIndexes) {
        decoIndexes =
            fitted(*data.decoIndexes, kSavedPlaces, kEmptyPlace, "decoIndexes", fileName());
        decoIndexes.resize(placeSlots(), kEmptyPlace);
    }
    // Goes before the cap, so fish it puts back are counted too.
    restoreTank(Catalog::current(), readTankExtras(), fishIndexes, decoIndexes);
    {
        std::vector<int> kept = capped(fishIndexes);
        if (kept != fishIndexes)
            Log::warning("fishIndexes in " + fileName() + " hold more than " +
                         std::to_string(kMaxTankFish) + " fish or a negative count; keeping " +
                         std::to_string(std::accumulate(kept.begin(), kept.end(), 0)));
        fishIndexes = std::move(kept);
    }
    coins = std::max(0, data.coins);
    decoTutorialShown = data.decoTutorialShown;
    Log::info("coins " + std::to_string(coins));
    Log::info(std::string("decoTutorialShown ") + (decoTutorialShown ? "True" : "False"));
}

void GlobalVariables::Save() {
    Prefs::flush();
    Log::info("Saving variables...");
    if (keepUnwritten_) {
        Log::warning("Not saving: " + fileName() + " could not be opened and is left as it is");
        return;
    }
    StoredTank tank = storeTank(Catalog::current(), fishIndexes, decoIndexes);
    data = SaveData{tank.fishIndexes, tank.decoIndexes, coins, decoTutorialShown};
    // While a purchase is pending, storeAll takes the place of the plain write.
    const bool written =
        purchase::pending() ? purchase::storeAll() : writeSaveFile(encodeSaveData(data));
    // Returning here also skips the extras file, so it is not written ahead of the save it adds
    // to.
    if (!written) {
        Log::warning("Could not write " + fileName() + "; the previous save is kept");
        return;
    }
    // Written after the save it adds to; a save of today's content needs none.
    if ((!tank.extras.empty() || Storage::exists(TankExtras::kFileName)) &&
        !writeFile(Storage::path(TankExtras::kFileName), encodeTankExtras(tank.extras)))
        Log::warning(std::string("Could not write ") + TankExtras::kFileName);
    Log::info("Data path: " + Storage::dataDir() + "/" + fileName());
}

bool GlobalVariables::writeSaveFile(std::string_view bytes) {
    return writeFile(savePath(), bytes);
}

void GlobalVariables::startFresh() {
    fishIndexes.assign(fishSlots(), 0);
    decoIndexes.assign(placeSlots(), kEmptyPlace);
    coins = kStartingCoins;
}

// Builds the same record as Save from the static fields, but writes nothing and leaves `data` as
// it was.
SaveData GlobalVariables::toSaveData() {
    StoredTank tank = storeTank(Catalog::current(), fishIndexes, decoIndexes);
    return SaveData{tank.fishIndexes, tank.decoIndexes, coins, decoTutorialShown};
}

// Null when there is no node at kPath or it lacks this component; saveNow then does nothing.
GlobalVariables* GlobalVariables::instance() {
    Node* state = Engine::current().find(kPath);
    return state ? state->get<GlobalVariables>() : nullptr;
}

void GlobalVariables::saveNow() {
    if (GlobalVariables* globals = instance()) globals->Save();
}

void GlobalVariables::addCoins(int amount, std::string_view reason) {
    // Summed as long long so that a large reward cannot overflow int before the clamp. Three coins
    // and an amount of -5 end at 0, while the log still shows -5.
    const long long sum = static_cast<long long>(coins) + amount;
    coins = static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
    Log::info(fmt::format("Coins {:+} ({}): {}", amount, reason, coins));
}

int GlobalVariables::fishInTank() {
    return std::accumulate(fishIndexes.begin(), fishIndexes.end(), 0);
}

void GlobalVariables::DisableLog() {
    Log::info("Disabling log in 3.. 2.. 1..");
    Log::setEnabled(false);
}

}  // namespace ff

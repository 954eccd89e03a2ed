#pragma once
// The record kept in the save file, and its MS-NRBF encoding: one "SaveData"
// object whose members are two integer arrays (either may be null), the coin
// count and the decoration tutorial flag.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

// The file's shape, fixed for other readers whatever the catalog holds: the
// first 20 fish kinds and 5 places of the catalog have a slot of their own,
// and a place slot holds one of the first 20 decorations. What lies beyond
// is kept by name beside the save (see core/stored_tank.h).
inline constexpr int kSavedFishSlots = 20;
inline constexpr int kSavedPlaces = 5;
inline constexpr int kSavedDecorations = 20;
inline constexpr int kEmptyPlace = -1;  // a place holder without a decoration
inline constexpr int kStartingCoins = 50;
// The most fish the tank holds, all kinds together: more crowd it.
inline constexpr int kMaxTankFish = 30;

struct SaveData {
    std::optional<std::vector<std::int32_t>> fishIndexes;
    std::optional<std::vector<std::int32_t>> decoIndexes;
    std::int32_t coins = 0;
    bool decoTutorialShown = false;

    bool operator==(const SaveData&) const = default;
};

// What a new game starts from: twenty 0, five empty places, 50 coins.
SaveData firstRunSaveData();

// The library the binary library record names for SaveData; readers ignore it.
inline constexpr std::string_view kSaveDataLibrary = "FinFriends";

// The standard encoding: header, library, the SaveData class record with its
// values, the referenced arrays, the end record.
std::string encodeSaveData(const SaveData& data, std::string_view libraryName = kSaveDataLibrary);

// Reads any valid encoding of the graph. On failure returns nullopt and says
// why in `why` (one line).
std::optional<SaveData> decodeSaveData(std::string_view bytes, std::string& why);

}  // namespace ff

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

// The state of a first run, before any save file has been read.
inline constexpr int kFishKinds = 20;    // fishIndexes: one slot per fish kind
inline constexpr int kDecorations = 20;  // the decoration buttons
inline constexpr int kDecoPlaces = 5;    // decoIndexes: one slot per place holder
inline constexpr int kEmptyPlace = -1;   // a place holder without a decoration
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

#pragma once
// The tank as it is stored. The save file keeps fixed arrays (see
// save_data.h) so that a save of today's content stays as other readers
// know it; what the catalog adds beyond them goes by name into a file of
// its own beside the save:
//   {"fish": {"Koi": 2}, "places": {"PlaceHolder5": "Lantern"}}
// (counts of fish kinds past the saved slots; the decoration shown in a
// place past the saved ones, or a decoration past the saved ones shown in
// any place). An old save has no such file and loads as it always did.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

class Catalog;

struct TankExtras {
    static constexpr const char* kFileName = "TankExtras.json";
    std::map<std::string, int> fish;
    std::map<std::string, std::string> places;

    bool empty() const { return fish.empty() && places.empty(); }
    bool operator==(const TankExtras&) const = default;
};

std::string encodeTankExtras(const TankExtras& extras);
std::optional<TankExtras> decodeTankExtras(std::string_view bytes, std::string& why);

struct StoredTank {
    std::vector<int> fishIndexes;  // kSavedFishSlots
    std::vector<int> decoIndexes;  // kSavedPlaces
    TankExtras extras;
};

// The game's counts and place choices (catalog positions) split for storing.
StoredTank storeTank(const Catalog& catalog, const std::vector<int>& fishIndexes,
                     const std::vector<int>& decoIndexes);
// Adds what `extras` keeps by name to counts and places already read from
// the save file's arrays; names the catalog lacks are skipped with a warning.
void restoreTank(const Catalog& catalog, const TankExtras& extras, std::vector<int>& fishIndexes,
                 std::vector<int>& decoIndexes);

}  // namespace ff

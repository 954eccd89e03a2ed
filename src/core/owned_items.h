#pragma once
// The fish kinds and decorations bought with coins, kept in a file of their
// own so the save file stays as other readers know it. Stored as JSON:
//   {"fish": [8, 12, "Koi"], "decorations": [9]}
// An item among the first kSavedFishSlots / kSavedDecorations of the
// catalog is stored as its position, as the first games wrote it; one added
// later by its catalog name. Free items are never listed.
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ff {

struct OwnedList {
    std::set<int> indexes;
    std::set<std::string> names;

    bool operator==(const OwnedList&) const = default;
};

struct OwnedItems {
    OwnedList fish;
    OwnedList decorations;

    bool operator==(const OwnedItems&) const = default;
};

// The list as the file holds it: positions, then names.
nlohmann::json ownedListJson(const OwnedList& list);
std::string encodeOwnedItems(const OwnedItems& items);
// Nullopt, with the reason in `why`, for anything but an object of two lists
// of positions (below the saved limits) and names.
std::optional<OwnedItems> decodeOwnedItems(std::string_view bytes, std::string& why);

}  // namespace ff

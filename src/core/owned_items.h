#pragma once
// The fish kinds and decorations bought with coins, kept in a file of their
// own so the save file stays as other readers know it. Stored as JSON:
//   {"fish": [8, 12], "decorations": [9]}
// (indexes in button order; free items are never listed).
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace ff {

struct OwnedItems {
    std::set<int> fish;
    std::set<int> decorations;

    bool operator==(const OwnedItems&) const = default;
};

std::string encodeOwnedItems(const OwnedItems& items);
// Nullopt, with the reason in `why`, for anything but an object of two lists
// of indexes of fish kinds and decorations there are.
std::optional<OwnedItems> decodeOwnedItems(std::string_view bytes, std::string& why);

}  // namespace ff

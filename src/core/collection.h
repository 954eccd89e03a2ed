#pragma once
// The items a child has bought, game-wide: read with the save, written
// (atomically) at each purchase to its own file in the data directory. A
// damaged file is kept aside and the game starts with only the free items.
#include <string>
#include <string_view>

#include "core/owned_items.h"

namespace ff {

enum class ItemKind { Fish, Decoration };

class Collection {
  public:
    static constexpr const char* kFileName = "OwnedItems.json";
    // Files larger than this are no list of ours and are not read.
    static constexpr std::size_t kMaxFileBytes = 1 << 16;

    // Reads the file; a missing one means nothing bought yet.
    static void load();
    // Items by catalog name; a name the catalog lacks is owned by no one.
    static bool owns(ItemKind kind, std::string_view name);
    // Records the item and writes the file; false (with a warning) when it
    // could not be written, or a file that could not be opened is left as it
    // is, though the item stays owned for this run.
    static bool add(ItemKind kind, std::string_view name);
    static const OwnedItems& items() { return items_; }

  private:
    static OwnedItems items_;
    static bool keepUnwritten_;
};

}  // namespace ff

#pragma once
// The items a child has bought, game-wide: read with the save, written at
// each purchase (core/purchase.h) to its own file in the data directory. A
// damaged file is kept aside and the game starts with only the free items.
#include <optional>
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
    // False after a load that could not open the file: it is not written over.
    static bool writable() { return !keepUnwritten_; }
    // The items owned, and with one more (nullopt, with a warning, for a name
    // the catalog lacks).
    static const OwnedItems& items() { return items_; }
    static std::optional<OwnedItems> itemsWith(ItemKind kind, std::string_view name);
    // Owns the item from now on; the purchase stores it.
    static void record(ItemKind kind, std::string_view name);

  private:
    static OwnedItems items_;
    static bool keepUnwritten_;
};

}  // namespace ff

#include "core/collection.h"

#include <filesystem>
#include <optional>

#include "core/catalog.h"
#include "core/save_data.h"
#include "platform/base/log.h"
#include "platform/storage/storage.h"

namespace ff {

OwnedItems Collection::items_;
bool Collection::keepUnwritten_ = false;

namespace {

OwnedList& listOf(OwnedItems& items, ItemKind kind) {
    return kind == ItemKind::Fish ? items.fish : items.decorations;
}

// Where the file keeps an item: its position among the first ones of the
// catalog (as the first games stored them), else its name; nullopt for a
// name the catalog lacks.
std::optional<int> storedIndex(ItemKind kind, std::string_view name, bool& known) {
    const Catalog& c = Catalog::current();
    const int i = kind == ItemKind::Fish ? c.fishIndex(name) : c.decorationIndex(name);
    const int limit = kind == ItemKind::Fish ? kSavedFishSlots : kSavedDecorations;
    known = i >= 0;
    if (known && i < limit) return i;
    return std::nullopt;
}

// Adds the item to `items` where the file keeps it; false for a name the
// catalog lacks.
bool insert(OwnedItems& items, ItemKind kind, std::string_view name) {
    bool known = false;
    const std::optional<int> index = storedIndex(kind, name, known);
    if (!known) return false;
    OwnedList& list = listOf(items, kind);
    if (index)
        list.indexes.insert(*index);
    else
        list.names.insert(std::string(name));
    return true;
}

}  // namespace

void Collection::load() {
    items_ = OwnedItems{};
    keepUnwritten_ = false;
    const std::string path = Storage::path(kFileName);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    std::optional<std::string> bytes = readFile(path, ec, kMaxFileBytes);
    if (!bytes && ec != ReadRefusal::TooLarge) {
        // Perhaps only for now (permissions, a busy disk): never replace it.
        keepUnwritten_ = true;
        Log::warning(std::string(kFileName) + " cannot be opened (" + ec.message() +
                     "); leaving it as it is");
        return;
    }
    std::string why = ec.message();
    std::optional<OwnedItems> stored = bytes ? decodeOwnedItems(*bytes, why) : std::nullopt;
    if (!stored) {
        keepDamagedAside(path, why);
        return;
    }
    items_ = std::move(*stored);
}

bool Collection::owns(ItemKind kind, std::string_view name) {
    bool known = false;
    const std::optional<int> index = storedIndex(kind, name, known);
    const OwnedList& list = listOf(items_, kind);
    if (!known) return false;
    return index ? list.indexes.count(*index) > 0 : list.names.count(std::string(name)) > 0;
}

std::optional<OwnedItems> Collection::itemsWith(ItemKind kind, std::string_view name) {
    OwnedItems items = items_;
    if (insert(items, kind, name)) return items;
    Log::warning("Not in the catalog: " + std::string(name));
    return std::nullopt;
}

void Collection::record(ItemKind kind, std::string_view name) {
    insert(items_, kind, name);
}

}  // namespace ff

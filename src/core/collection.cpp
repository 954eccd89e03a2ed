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

}  // namespace

void Collection::load() {
    items_ = OwnedItems{};
    keepUnwritten_ = false;
    const std::string path = Storage::path(kFileName);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    std::uintmax_t size = std::filesystem::file_size(path, ec);
    std::optional<std::string> bytes;
    if (!ec && size <= kMaxFileBytes) bytes = readFile(path, ec);
    if (ec) {
        // Perhaps only for now (permissions, a busy disk): never replace it.
        keepUnwritten_ = true;
        Log::warning(std::string(kFileName) + " cannot be opened (" + ec.message() +
                     "); leaving it as it is");
        return;
    }
    std::string why = "too large: " + std::to_string(size) + " bytes";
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

bool Collection::add(ItemKind kind, std::string_view name) {
    bool known = false;
    const std::optional<int> index = storedIndex(kind, name, known);
    if (!known) {
        Log::warning("Not in the catalog: " + std::string(name));
        return false;
    }
    OwnedList& list = listOf(items_, kind);
    if (index)
        list.indexes.insert(*index);
    else
        list.names.insert(std::string(name));
    if (keepUnwritten_ || !Storage::writeAtomic(kFileName, encodeOwnedItems(items_))) {
        Log::warning(std::string("Could not write ") + kFileName +
                     "; bought items last until the game closes");
        return false;
    }
    return true;
}

}  // namespace ff

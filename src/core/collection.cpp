#include "core/collection.h"

#include <filesystem>
#include <optional>

#include "platform/base/log.h"
#include "platform/storage/storage.h"

namespace ff {

OwnedItems Collection::items_;
bool Collection::keepUnwritten_ = false;

namespace {

std::set<int>& listOf(OwnedItems& items, ItemKind kind) {
    return kind == ItemKind::Fish ? items.fish : items.decorations;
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

bool Collection::owns(ItemKind kind, int index) {
    return listOf(items_, kind).count(index) > 0;
}

OwnedItems Collection::itemsWith(ItemKind kind, int index) {
    OwnedItems items = items_;
    listOf(items, kind).insert(index);
    return items;
}

void Collection::record(ItemKind kind, int index) {
    listOf(items_, kind).insert(index);
}

}  // namespace ff

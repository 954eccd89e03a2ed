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

bool Collection::owns(ItemKind kind, int index) {
    return listOf(items_, kind).count(index) > 0;
}

bool Collection::add(ItemKind kind, int index) {
    listOf(items_, kind).insert(index);
    if (keepUnwritten_ || !Storage::writeAtomic(kFileName, encodeOwnedItems(items_))) {
        Log::warning(std::string("Could not write ") + kFileName +
                     "; bought items last until the game closes");
        return false;
    }
    return true;
}

}  // namespace ff

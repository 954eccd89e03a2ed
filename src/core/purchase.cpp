/*
 * Carries a purchase through a journal so that the save and the list of owned items change
 * together. buy works out both new contents without touching the game state, writes them to the
 * journal, and only then changes the statics and writes the two files. The journal is removed once
 * both writes have succeeded. Otherwise it stays, and storeAll replaces it with the current state
 * or completeInterrupted replays it at start-up; both end in writeFiles, as buy does.
 */
#include "core/purchase.h"

#include <array>
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/global_variables.h"
#include "core/owned_items.h"
#include "core/save_data.h"
#include "platform/base/log.h"
#include "platform/storage/storage.h"

namespace ff::purchase {
namespace {

constexpr const char* kSaveKey = "save";
constexpr const char* kOwnedKey = "owned";
// Both files at their largest, as hex, and the keys.
constexpr std::size_t kMaxJournalBytes =
    2 * (GlobalVariables::kMaxSaveFileBytes + Collection::kMaxFileBytes) + 256;

// The save is binary and a JSON string must be valid UTF-8, so contents are stored as hex: the
// byte 175 becomes "af".
std::string hex(std::string_view bytes) {
    static constexpr std::array<char, 16> kDigits = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                     '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::string out;
    out.reserve(bytes.size() * 2);
    // The bytes are taken as unsigned because a negative char would shift to a negative index into
    // the digits.
    for (unsigned char c : bytes) {
        out += kDigits[c >> 4];
        out += kDigits[c & 0xf];
    }
    return out;
}

// Accepts just the lower-case digits that hex writes; an odd length or another character gives
// nullopt. "af" becomes 10 << 4 | 15, which is 175.
std::optional<std::string> unhex(std::string_view text) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    if (text.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = digit(text[i]), lo = digit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi << 4 | lo);
    }
    return out;
}

// The two files a purchase writes, as they will be on disk.
struct Files {
    std::string save;
    std::string owned;
};

bool writeJournal(const Files& files) {
    const nlohmann::json doc = {{kSaveKey, hex(files.save)}, {kOwnedKey, hex(files.owned)}};
    if (Storage::writeAtomic(kJournalName, doc.dump() + "\n")) return true;
    Log::warning(std::string("Could not write ") + kJournalName);
    return false;
}

// The list first: a save that could not be written leaves the journal, which
// the next save or start-up writes again.
bool writeFiles(const Files& files, GlobalVariables& state) {
    const bool written =
        Storage::writeAtomic(Collection::kFileName, files.owned) && state.writeSaveFile(files.save);
    if (!written) {
        Log::warning(std::string("A purchase is not stored yet; ") + kJournalName +
                     " keeps it for the next save");
        return false;
    }
    Storage::remove(kJournalName);
    return true;
}

// Nullopt, with the reason in `why`, unless the journal holds a save and a
// list of ours.
std::optional<Files> readJournal(const std::string& path, std::string& why, bool& damaged) {
    std::error_code ec;
    std::optional<std::string> text = readFile(path, ec, kMaxJournalBytes);
    // Damage means the content is at fault: the file was read, or it is over the size limit. A
    // file that failed to open for another reason does not count, so completeInterrupted leaves it
    // in place instead of moving it aside.
    damaged = text || ec == ReadRefusal::TooLarge;
    if (!text) {
        why = ec.message();
        return std::nullopt;
    }
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    auto field = [&doc](const char* key) -> std::optional<std::string> {
        if (!doc.is_object() || !doc.contains(key) || !doc[key].is_string()) return std::nullopt;
        return unhex(doc[key].get<std::string>());
    };
    std::optional<std::string> save = field(kSaveKey), owned = field(kOwnedKey);
    if (!save || !owned) {
        why = "not a journal of a purchase";
        return std::nullopt;
    }
    // Decoding here is only a test, so that a bad journal cannot replace readable files. The
    // decoded records are dropped and the bytes are returned exactly as the journal held them.
    if (!decodeSaveData(*save, why) || !decodeOwnedItems(*owned, why)) return std::nullopt;
    return Files{std::move(*save), std::move(*owned)};
}

}  // namespace

bool buy(ItemKind kind, std::string_view name, int price, std::string_view what) {
    GlobalVariables* state = GlobalVariables::instance();
    if (!state || !state->writable() || !Collection::writable()) {
        Log::warning("Not selling (" + std::string(what) +
                     "): the coins or the owned items cannot be stored now");
        return false;
    }
    std::optional<OwnedItems> owned = Collection::itemsWith(kind, name);
    if (!owned) return false;
    // The new balance is worked out on a copy, while the statics still hold the old one. With 50
    // coins and a price of 20 the record gets 30, the same balance addCoins(-20) leaves below.
    SaveData after = GlobalVariables::toSaveData();
    after.coins -= price;
    const Files files{encodeSaveData(after), encodeOwnedItems(*owned)};
    // Nothing has changed up to this point, so a journal that cannot be written is simply a sale
    // that did not happen.
    if (!writeJournal(files)) return false;
    GlobalVariables::addCoins(-price, what);
    Collection::record(kind, name);
    // The result is not needed: the journal already holds the purchase, so a failed write only
    // delays the files and the sale still counts.
    writeFiles(files, *state);
    return true;
}

bool storeAll() {
    GlobalVariables* state = GlobalVariables::instance();
    if (!state) return false;
    // These are the current statics and list, which already include a waiting purchase. Writing
    // them as a new journal first replaces the older contents, so a later replay cannot bring back
    // an outdated balance.
    const Files files{encodeSaveData(GlobalVariables::toSaveData()),
                      encodeOwnedItems(Collection::items())};
    return writeJournal(files) && writeFiles(files, *state);
}

bool pending() {
    return Storage::exists(kJournalName);
}

void completeInterrupted(GlobalVariables& state) {
    const std::string path = Storage::path(kJournalName);
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone still counts as a
    // journal and is reported below.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return;
    std::string why;
    bool damaged = false;
    std::optional<Files> files = readJournal(path, why, damaged);
    if (!files) {
        if (damaged)
            keepDamagedAside(path, why);
        else
            Log::warning(std::string(kJournalName) + " cannot be opened (" + why +
                         "); leaving it as it is");
        return;
    }
    Log::info("Completing a purchase cut short");
    // The journal holds whole contents, not differences, so rewriting a file that was finished
    // before the interruption gives the same result.
    writeFiles(*files, state);
}

}  // namespace ff::purchase

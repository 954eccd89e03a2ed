// Prints or writes a save file, for parents and for support:
//   fin-friends-save dump FILE
//   fin-friends-save owned FILE
//   fin-friends-save write FILE [--fish a,b,...|null] [--deco a,b,...|null]
//                              [--coins N] [--tutorial true|false]
// dump shows the file as stored, before the game mends anything on load.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/owned_items.h"
#include "core/save_data.h"
#include "platform/storage/storage.h"

namespace {

constexpr const char* kUsage =
    "usage: fin-friends-save dump FILE\n"
    "       fin-friends-save owned FILE\n"
    "       fin-friends-save write FILE [--fish a,b,...|null] [--deco a,b,...|null]\n"
    "                                   [--coins N] [--tutorial true|false]\n"
    "dump prints the save as one line of JSON; owned prints the bought items\n"
    "(OwnedItems.json beside the save) the same way; write makes a save the game loads\n"
    "(members not given take the game's defaults).\n";

void fail(const std::string& why) {
    std::fprintf(stderr, "fin-friends-save: %s\n", why.c_str());
}

// Returns the exit code for a bad command line, so callers can report and leave in one statement;
// file failures exit with 1 instead.
int usageError(const std::string& why) {
    fail(why);
    std::fputs(kUsage, stderr);
    return 2;
}

// The whole text must be one decimal number in 32-bit range. from_chars stops at the first
// character it cannot use, so "12x" leaves end short of the text's end and is refused, as are "",
// " 5" and "+5".
std::optional<std::int32_t> parseInt(std::string_view s) {
    std::int32_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// "a,b,c", "" (no entries) or "null".
bool parseList(std::string_view s, std::optional<std::vector<std::int32_t>>& out) {
    // null and an empty list are different values: "null" clears the optional, while "" skips the
    // loop and stores an empty vector.
    if (s == "null") {
        out.reset();
        return true;
    }
    // Collected aside, so a bad entry leaves out as it was.
    std::vector<std::int32_t> values;
    while (!s.empty()) {
        std::size_t comma = s.find(',');
        // With no comma left, substr(0, npos) takes the rest. For "3,7" the first pass reads 3 and
        // leaves "7"; the second reads 7 and breaks. An empty entry, as in "3,,7", fails in
        // parseInt.
        std::optional<std::int32_t> v = parseInt(s.substr(0, comma));
        if (!v) return false;
        values.push_back(*v);
        if (comma == std::string_view::npos) break;
        s.remove_prefix(comma + 1);
        if (s.empty()) return false;  // a trailing comma
    }
    out = std::move(values);
    return true;
}

nlohmann::ordered_json arrayJson(const std::optional<std::vector<std::int32_t>>& a) {
    return a ? nlohmann::ordered_json(*a) : nlohmann::ordered_json(nullptr);
}

// Reports its own failures, so callers only need to return 1. The check for a regular file also
// turns away directories before anything is read.
std::optional<std::string> readInput(const std::string& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        fail(file + ": no such file");
        return std::nullopt;
    }
    std::optional<std::string> bytes = ff::readFile(file);
    if (!bytes) fail(file + ": cannot be read");
    return bytes;
}

// Decodes the file and builds new JSON from the result instead of echoing the bytes, so only these
// four members are printed.
int dump(const std::string& file) {
    std::optional<std::string> bytes = readInput(file);
    if (!bytes) return 1;
    std::string why;
    std::optional<ff::SaveData> data = ff::decodeSaveData(*bytes, why);
    if (!data) {
        fail(file + ": " + why);
        return 1;
    }
    // ordered_json keeps insertion order, so the members print in the order set here; plain json
    // would sort them by name.
    nlohmann::ordered_json j;
    j["fishIndexes"] = arrayJson(data->fishIndexes);
    j["decoIndexes"] = arrayJson(data->decoIndexes);
    j["coins"] = data->coins;
    j["decoTutorialShown"] = data->decoTutorialShown;
    std::printf("%s\n", j.dump().c_str());
    return 0;
}

// Checked as the game checks it, so a file the game would set aside fails here.
int owned(const std::string& file) {
    std::optional<std::string> bytes = readInput(file);
    if (!bytes) return 1;
    std::string why;
    std::optional<ff::OwnedItems> items = ff::decodeOwnedItems(*bytes, why);
    if (!items) {
        fail(file + ": " + why);
        return 1;
    }
    nlohmann::ordered_json j;
    j["fish"] = ff::ownedListJson(items->fish);
    j["decorations"] = ff::ownedListJson(items->decorations);
    std::printf("%s\n", j.dump().c_str());
    return 0;
}

// Starts from the first-run data, not from what the file holds now, so writing over a save resets
// each member without an option. Nothing is written until every option has parsed, and a repeated
// option's last value wins.
int write(const std::string& file, const std::vector<std::string_view>& args) {
    ff::SaveData data = ff::firstRunSaveData();
    for (std::size_t i = 0; i < args.size(); i += 2) {
        std::string option(args[i]);
        // Options and values go in pairs, so i stands on an option name. With "--coins 50 --fish",
        // i is 2 and i + 1 equals the size 3: --fish has no value.
        if (i + 1 == args.size()) return usageError(option + " needs a value");
        std::string_view value = args[i + 1];
        bool ok = true;
        if (option == "--fish") {
            ok = parseList(value, data.fishIndexes);
        } else if (option == "--deco") {
            ok = parseList(value, data.decoIndexes);
        } else if (option == "--coins") {
            std::optional<std::int32_t> coins = parseInt(value);
            ok = coins.has_value();
            if (ok) data.coins = *coins;
        } else if (option == "--tutorial") {
            ok = value == "true" || value == "false";
            // Any other text stores false here, but ok is then false too and the function returns
            // before writing.
            data.decoTutorialShown = value == "true";
        } else {
            return usageError("unknown option " + option);
        }
        if (!ok) return usageError("bad value for " + option + ": " + std::string(value));
    }
    if (!ff::writeFileAtomic(file, ff::encodeSaveData(data))) {
        fail(file + ": cannot be written");
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    // Tested before the argument count, since --help comes alone. Help that was asked for goes to
    // standard output with exit code 0.
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Guards args[1] below and the begin() + 2 passed to write. An unknown command with no file
    // therefore gets this message, not the last one.
    if (args.size() < 2) return usageError("a command and a file are needed");
    std::string file(args[1]);
    if (args[0] == "dump") {
        if (args.size() != 2) return usageError("dump takes only a file");
        return dump(file);
    }
    if (args[0] == "owned") {
        if (args.size() != 2) return usageError("owned takes only a file");
        return owned(file);
    }
    if (args[0] == "write") return write(file, {args.begin() + 2, args.end()});
    return usageError("unknown command " + std::string(args[0]));
}

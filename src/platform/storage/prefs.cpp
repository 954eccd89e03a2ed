/*
 * Holds the preferences in memory and moves them to and from a JSON file. Getters and setters work
 * on the PrefsState of the current StorageEnv; setters only mark it dirty, and nothing reaches the
 * disk until flush calls save. A file that could not be opened blocks saving, while a damaged one
 * is moved aside and replaced by the next save.
 */
#include "platform/storage/prefs.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/storage/storage.h"
#include "platform/storage/storage_env.h"

namespace ff {
namespace {
PrefsState& prefs() {
    return StorageEnv::current().prefs();
}
}  // namespace

void PrefsState::load() {
    values.clear();
    keepUnwritten = false;
    std::error_code ec;
    // Looks at the link itself: a dangling link counts as present, then fails to open and is left
    // alone.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return;
    std::optional<std::string> text = readFile(file, ec, kMaxFileBytes);
    const std::string name = std::filesystem::path(file).filename().string();
    if (!text && ec != ReadRefusal::TooLarge) {
        // Perhaps only for now (permissions): never replace it.
        keepUnwritten = true;
        Log::warning(name + " cannot be opened (" + ec.message() +
                     "); playing on the default settings and leaving it as it is");
        return;
    }
    // With exceptions off, bad JSON gives a discarded value and a file too large gives null;
    // neither is an object, so both take the damaged path.
    nlohmann::json j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!j.is_object()) {
        // Kept aside before anything writes the file again, as the save is.
        keepDamagedAside(file, text ? "not a JSON object" : ec.message());
        return;
    }
    // Values of other kinds, such as booleans, are skipped and so are missing from the next save.
    for (auto& [k, v] : j.items()) {
        if (v.is_number_integer())
            values[k] = v.get<int>();
        else if (v.is_string())
            values[k] = v.get<std::string>();
    }
}

bool PrefsState::save() {
    if (keepUnwritten) return false;
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : values) {
        if (auto* i = std::get_if<int>(&v))
            j[k] = *i;
        else
            j[k] = std::get<std::string>(v);
    }
    if (!writeFileAtomic(file, j.dump(2) + "\n")) {
        Log::warning("Could not write the preferences file");
        return false;
    }
    // Reached only after a successful write, so a failed one leaves the changes marked.
    dirty = false;
    return true;
}

int Prefs::getInt(std::string_view key, int fallback) {
    auto it = prefs().values.find(key);
    if (it == prefs().values.end()) return fallback;
    // A value of the other type counts as absent: a stored string "3" yields the fallback.
    auto* i = std::get_if<int>(&it->second);
    return i ? *i : fallback;
}

void Prefs::setInt(std::string_view key, int value) {
    prefs().values[std::string(key)] = value;
    prefs().dirty = true;
}

std::string Prefs::getString(std::string_view key, std::string_view fallback) {
    auto it = prefs().values.find(key);
    if (it == prefs().values.end()) return std::string(fallback);
    auto* s = std::get_if<std::string>(&it->second);
    return s ? *s : std::string(fallback);
}

void Prefs::setString(std::string_view key, std::string_view value) {
    prefs().values[std::string(key)] = std::string(value);
    prefs().dirty = true;
}

bool Prefs::hasKey(std::string_view key) {
    return prefs().values.count(key) > 0;
}

void Prefs::deleteKey(std::string_view key) {
    auto it = prefs().values.find(key);
    if (it == prefs().values.end()) return;
    prefs().values.erase(it);
    prefs().dirty = true;
}

bool Prefs::flush() {
    return prefs().save();
}

}  // namespace ff

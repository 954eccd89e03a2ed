#pragma once
// The preferences store: integers and strings by key, kept in "prefs.json"
// in the data directory and written atomically on flush.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace ff {

class Prefs {
  public:
    static int getInt(std::string_view key, int fallback = 0);
    static void setInt(std::string_view key, int value);
    static std::string getString(std::string_view key, std::string_view fallback = {});
    static void setString(std::string_view key, std::string_view value);
    static bool hasKey(std::string_view key);
    static void deleteKey(std::string_view key);
    // Writes the store to disk now; false if that failed.
    static bool flush();
};

struct PrefsState {
    // Files larger than this are no preferences of ours and are not read.
    static constexpr std::size_t kMaxFileBytes = 1 << 16;

    std::string file;  // absolute path
    // The file is there but could not be opened: it is left as it is.
    bool keepUnwritten = false;
    std::map<std::string, std::variant<int, std::string>, std::less<>> values;
    bool dirty = false;
    void load();
    bool save();
};

}  // namespace ff

#pragma once
// What the storage room reads from whoever runs the game: the data
// directory, the asset roots, the preferences and the once-only warnings.
// The engine installs itself for its lifetime, so this room needs nothing
// above it.
#include <string>
#include <string_view>
#include <vector>

namespace ff {

struct PrefsState;

class StorageEnv {
  public:
    virtual const std::string& dataDir() const = 0;
    virtual const std::vector<std::string>& assetRoots() const = 0;
    virtual PrefsState& prefs() = 0;
    // True the first time `key` is asked about: for warnings given once.
    virtual bool firstReport(std::string_view key) = 0;

    // The installed one; there must be one (an engine).
    static StorageEnv& current();
    static void install(StorageEnv* env);

  protected:
    ~StorageEnv() = default;
};

}  // namespace ff

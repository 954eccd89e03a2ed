#pragma once
// Shared test helpers: a fresh data directory per test, asset roots, the
// real game's start-up, and runs of the game's programs.
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ff {
class Headless;
}

namespace ff::test {

// A new, empty directory under the system's temporary directory; removed
// when the object goes away.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// Sets (or, with nullptr, removes) an environment variable for its lifetime.
class EnvGuard {
  public:
    EnvGuard(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        if (old) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvGuard() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// Asset roots: a test fixture folder (relative to tests/) first, then the
// generated and the source assets.
std::vector<std::string> assetRoots(const std::string& fixtureFolder = {});

// Loads `scene` the way the game reaches it: the splash first, for one
// frame, so that the run-long objects (game state, sounds, adverts) exist.
// False if either scene does not load.
bool startAfterSplash(Headless& h, std::string_view scene);

// What a shell command writes to its standard output.
std::string commandOutput(const std::string& command);
// True if one line of the file is exactly `wanted`.
bool fileHasLine(const std::string& file, const std::string& wanted);

}  // namespace ff::test

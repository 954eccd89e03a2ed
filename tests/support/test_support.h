#pragma once
// Shared test helpers: a fresh data directory per test, asset roots.
#include <string>
#include <vector>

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

// Asset roots: a test fixture folder (relative to tests/) first, then the
// generated and the source assets.
std::vector<std::string> assetRoots(const std::string& fixtureFolder = {});

}  // namespace ff::test

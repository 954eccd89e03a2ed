#include "support/test_support.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace ff::test {

TempDir::TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "fin-friends-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::vector<std::string> assetRoots(const std::string& fixtureFolder) {
    std::vector<std::string> roots;
    if (!fixtureFolder.empty())
        roots.push_back(std::string(FF_SOURCE_DIR) + "/tests/" + fixtureFolder);
    roots.push_back(std::string(FF_BINARY_DIR) + "/assets");
    roots.push_back(std::string(FF_SOURCE_DIR) + "/assets");
    return roots;
}

}  // namespace ff::test

/*
 * Helpers that give tests their surroundings: a scratch directory, asset search paths, a started
 * game, and the output of commands or files.
 */
#include "support/test_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/headless/headless.h"

namespace ff::test {

TempDir::TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "fin-friends-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real directory name afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // With an error code, a failed removal is ignored rather than thrown out of the destructor.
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

bool startAfterSplash(Headless& h, std::string_view scene) {
    if (!h.load("Splash")) return false;
    h.frames(1);
    return h.load(scene);
}

// Empty when the pipe cannot be opened; the command's exit status is dropped, so a failing command
// looks like a quiet one.
std::string commandOutput(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
    ::pclose(pipe);
    return out;
}

// getline strips the newline before the comparison; a file that cannot be opened gives false.
bool fileHasLine(const std::string& file, const std::string& wanted) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (line == wanted) return true;
    return false;
}

}  // namespace ff::test

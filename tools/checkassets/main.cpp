// Checks the game's scenes and templates without playing them:
//   fin-friends-check-assets [--assets DIR]
// DIR is searched before the assets beside the binary (which supply the
// sounds the build makes). Prints one line per problem; exit code 1 if
// there is any, 2 on a bad command line.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/run.h"
#include "platform/base/log.h"
#include "platform/check/asset_check.h"
#include "platform/headless/headless.h"
#include "platform/storage/assets.h"

namespace {

constexpr const char* kUsage = "usage: fin-friends-check-assets [--assets DIR]\n";

// The scenes' start-up may write game state; it goes to a folder of its own.
std::string makeDataDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "fin-friends-check-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> roots;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--assets" && i + 1 < argc) {
            roots.push_back(argv[++i]);
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    std::error_code ec;
    if (!roots.empty() && !std::filesystem::is_directory(roots.front(), ec)) {
        std::fprintf(stderr, "fin-friends-check-assets: %s is not a folder\n",
                     roots.front().c_str());
        return 2;
    }
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    for (const std::string& r : ff::Assets::defaultRoots(exe.string())) roots.push_back(r);

    const std::string dataDir = makeDataDir();
    if (dataDir.empty()) {
        std::fputs("fin-friends-check-assets: cannot make a temporary folder\n", stderr);
        return 1;
    }
    ff::registerGameTypes();
    ff::Log::setEcho(false);
    std::vector<std::string> problems;
    {
        ff::Headless h{dataDir, 1, roots};
        problems = ff::checkAssets(h.engine());
    }
    std::filesystem::remove_all(dataDir, ec);

    for (const std::string& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
    if (!problems.empty()) {
        std::fprintf(stderr, "%zu problem(s) in the assets\n", problems.size());
        return 1;
    }
    std::puts("Assets OK: every scene and template loads and has the nodes its code looks up");
    return 0;
}

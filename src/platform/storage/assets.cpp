/*
 * Resolves relative asset names against the current StorageEnv's ordered roots; the first root
 * holding a regular file wins, hiding later ones.
 */
#include "platform/storage/assets.h"

#include <filesystem>

#include "platform/base/log.h"
#include "platform/storage/storage.h"
#include "platform/storage/storage_env.h"

namespace ff {

const std::vector<std::string>& Assets::roots() {
    return StorageEnv::current().assetRoots();
}

std::optional<std::string> Assets::find(std::string_view relative) {
    // Refuses ".." anywhere in the name, so a path cannot climb out of its root.
    if (relative.find("..") != std::string_view::npos) return std::nullopt;
    std::error_code ec;
    for (const std::string& root : roots()) {
        std::string p = root + "/" + std::string(relative);
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

std::optional<std::string> Assets::readText(std::string_view relative) {
    auto p = find(relative);
    return p ? readFile(*p) : std::nullopt;
}

void Assets::reportUnusable(std::string_view relative, std::string_view why,
                            std::string_view instead) {
    // Keyed by file alone: a second problem with the same file stays silent.
    if (!StorageEnv::current().firstReport(relative)) return;
    Log::warning(std::string(relative) + ": " + std::string(why) + "; " + std::string(instead));
}

std::vector<std::string> Assets::defaultRoots(const std::string& exePath) {
    namespace fs = std::filesystem;
    fs::path bin = fs::path(exePath).parent_path();
    std::vector<std::string> out;
    std::error_code ec;
    // For /opt/game/bin/ff the candidates are /opt/game/assets, /opt/game/share/fin-friends/assets
    // and /opt/assets, in that order. Missing ones are dropped, so the result may be empty.
    for (fs::path p : {bin / ".." / "assets", bin / ".." / "share" / "fin-friends" / "assets",
                       bin / ".." / ".." / "assets"}) {
        if (fs::is_directory(p, ec)) out.push_back(fs::weakly_canonical(p, ec).string());
    }
    return out;
}

}  // namespace ff

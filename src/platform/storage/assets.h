#pragma once
// Finds asset files (scenes, templates, animations, art, sounds) in an
// ordered list of roots: an override, the generated assets of the build,
// the installed or source tree.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

class Assets {
  public:
    static const std::vector<std::string>& roots();
    // Full path of an asset, e.g. find("scenes/MainScene.json").
    static std::optional<std::string> find(std::string_view relative);
    static bool exists(std::string_view relative) { return find(relative).has_value(); }
    static std::optional<std::string> readText(std::string_view relative);
    // A picture or sound that is missing or unreadable is no reason to stop:
    // one warning per file, naming it and saying what happens instead.
    static void reportUnusable(std::string_view relative, std::string_view why,
                               std::string_view instead);

    // The roots for a binary at `exePath`: <exe>/../assets (build tree:
    // generated files), <exe>/../share/fin-friends/assets (installed),
    // <exe>/../../assets (source tree).
    static std::vector<std::string> defaultRoots(const std::string& exePath);
};

}  // namespace ff

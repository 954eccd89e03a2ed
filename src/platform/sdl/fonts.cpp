#include "platform/sdl/fonts.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace ff::sdl {
namespace {

constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 512;

// Regular and bold faces, best first.
constexpr std::pair<const char*, const char*> kFaces[] = {
    {"fonts/truetype/quicksand/Quicksand-Medium.ttf",
     "fonts/truetype/quicksand/Quicksand-Bold.ttf"},
    {"fonts/truetype/dejavu/DejaVuSans.ttf", "fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
};

std::vector<std::string> xdgDataDirs() {
    const char* env = std::getenv("XDG_DATA_DIRS");
    std::string list = env && *env ? env : "/usr/local/share:/usr/share";
    std::vector<std::string> out;
    std::stringstream ss(list);
    for (std::string dir; std::getline(ss, dir, ':');)
        if (!dir.empty()) out.push_back(dir);
    return out;
}

std::string findFile(const std::vector<std::string>& dirs, const char* relative) {
    std::error_code ec;
    for (const std::string& d : dirs) {
        std::string p = d + "/" + relative;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
}

}  // namespace

Fonts::Fonts(std::vector<std::string> dataDirs) {
    if (dataDirs.empty()) dataDirs = xdgDataDirs();
    if (!TTF_WasInit()) TTF_Init();
    for (auto [regular, bold] : kFaces) {
        regular_ = findFile(dataDirs, regular);
        if (regular_.empty()) continue;
        bold_ = findFile(dataDirs, bold);
        if (bold_.empty()) bold_ = regular_;
        return;
    }
}

Fonts::~Fonts() {
    for (auto& [key, font] : open_)
        if (font) TTF_CloseFont(font);
}

TTF_Font* Fonts::get(int pixelSize, bool bold, bool italic) {
    if (!available()) return nullptr;
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    auto key = std::make_pair(pixelSize, (bold ? 2 : 0) + (italic ? 1 : 0));
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file(bold).c_str(), pixelSize);
    if (f) {
        // A bold request on the regular file still looks bold.
        int style = italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL;
        if (bold && bold_ == regular_) style |= TTF_STYLE_BOLD;
        TTF_SetFontStyle(f, style);
    }
    open_.emplace(key, f);
    return f;
}

}  // namespace ff::sdl

/*
 * Finds the font files once, at construction, and opens them through SDL_ttf as texts ask for
 * them. get() and covers() try the faces in order: open() returns the cached or newly opened font,
 * and draws() walks the text's code points to see whether it has them all. The fonts belong to the
 * open_ map, which also remembers failed attempts, and are closed with the object.
 */
#include "platform/sdl/fonts.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/base/log.h"
#include "platform/sdl/libraries.h"

namespace ff::sdl {
namespace {

// Requests outside this range are clamped, not refused.
constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 512;

// Regular and bold faces, best first.
constexpr std::pair<const char*, const char*> kFaces[] = {
    {"fonts/truetype/quicksand/Quicksand-Medium.ttf",
     "fonts/truetype/quicksand/Quicksand-Bold.ttf"},
    // Rounded like Quicksand, with Cyrillic: Russian looks like the rest.
    {"fonts/truetype/comfortaa/Comfortaa-Regular.ttf",
     "fonts/truetype/comfortaa/Comfortaa-Bold.ttf"},
    {"fonts/truetype/dejavu/DejaVuSans.ttf", "fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
};

// Unset and empty both mean the default. Empty parts are dropped, so ":/a::/b" gives /a and /b; an
// empty one would search from the root.
std::vector<std::string> xdgDataDirs() {
    const char* env = std::getenv("XDG_DATA_DIRS");
    std::string list = env && *env ? env : "/usr/local/share:/usr/share";
    std::vector<std::string> out;
    std::stringstream ss(list);
    for (std::string dir; std::getline(ss, dir, ':');)
        if (!dir.empty()) out.push_back(dir);
    return out;
}

// Earlier directories win. With the error code overload, a path that cannot be examined counts as
// absent instead of throwing.
std::string findFile(const std::vector<std::string>& dirs, const char* relative) {
    std::error_code ec;
    for (const std::string& d : dirs) {
        std::string p = d + "/" + relative;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
}

// Past the last code point: no font has a glyph for it.
constexpr Uint32 kMalformed = 0x110000;

// The code point starting at text[i]; moves i past it. A malformed byte
// gives kMalformed, so it is reported missing rather than skipped.
Uint32 nextCodePoint(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int extra = -1;
    // The lead byte's high bits tell how many bytes follow: 0xD0 >> 5 is 6, so one. A continuation
    // byte in the lead's place matches none and leaves -1.
    if (lead < 0x80)
        extra = 0;
    else if ((lead >> 5) == 6)
        extra = 1;
    else if ((lead >> 4) == 14)
        extra = 2;
    else if ((lead >> 3) == 30)
        extra = 3;
    // Also taken when the text ends inside a sequence. Moving on by a single byte keeps the
    // caller's loop advancing.
    if (extra < 0 || i + extra >= text.size()) {
        ++i;
        return kMalformed;
    }
    // The mask keeps the lead's payload bits. For D0 96, 0xD0 & 0x1F is 0x10, then 0x10 << 6 |
    // 0x16 gives 0x416, a Cyrillic letter.
    Uint32 c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) c = (c << 6) | (byte(i + k) & 0x3F);
    i += extra + 1;
    return c;
}

}  // namespace

Fonts::Fonts(std::vector<std::string> dataDirs) {
    if (dataDirs.empty()) dataDirs = xdgDataDirs();
    for (auto [regular, bold] : kFaces) {
        Face f{findFile(dataDirs, regular), findFile(dataDirs, bold)};
        // A face needs its regular file; a bold one alone is not used. Without a bold file the
        // regular path stands in, and open() tells by the equal paths that it must ask for a bold
        // style.
        if (f.regular.empty()) continue;
        if (f.bold.empty()) f.bold = f.regular;
        faces_.push_back(std::move(f));
    }
    if (faces_.empty()) {
        // Every label would be blank: say what is missing and where it was looked for.
        std::string looked;
        for (const std::string& d : dataDirs) looked += (looked.empty() ? "" : ", ") + d;
        Log::warning(std::string("No font found: no ") + kFaces[0].first + " nor " +
                     kFaces[1].first + " under " + looked +
                     "; texts are not drawn (install fonts-quicksand or fonts-dejavu-core)");
    }
}

// Pointers handed out by get() end here; callers do not close them.
Fonts::~Fonts() {
    for (auto& [key, font] : open_)
        if (font) ttfLibrary()->CloseFont(font);
}

const std::string& Fonts::file(bool bold) const {
    static const std::string none;
    if (faces_.empty()) return none;
    return bold ? faces_.front().bold : faces_.front().regular;
}

// `face` must be an index into faces_. The size is clamped before the key is made, so 600 and 512
// share one font.
TTF_Font* Fonts::open(std::size_t face, int pixelSize, bool bold, bool italic) {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    auto key = std::make_tuple(face, pixelSize, (bold ? 2 : 0) + (italic ? 1 : 0));
    auto it = open_.find(key);
    // May be a null from an earlier failure, which is not tried again.
    if (it != open_.end()) return it->second;
    const Face& f = faces_[face];
    // The library comes with the first label, not before the first frame.
    const TtfLibrary* ttf = ttfLibrary();
    if (!ttf && !missingWarned_)
        Log::warning(std::string("No SDL_ttf: texts are not drawn (") + SDL_GetError() + ")");
    // Each new size or style gets this far again, so without the flag the warning would repeat.
    missingWarned_ = missingWarned_ || !ttf;
    if (ttf && !ttf->WasInit()) ttf->Init();
    TTF_Font* font = ttf ? ttf->OpenFont((bold ? f.bold : f.regular).c_str(), pixelSize) : nullptr;
    if (font) {
        // A bold request on the regular file still looks bold.
        int style = italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL;
        if (bold && f.bold == f.regular) style |= TTF_STYLE_BOLD;
        ttf->SetFontStyle(font, style);
    }
    open_.emplace(key, font);
    return font;
}

// False at the first character without a glyph. Line breaks are skipped, since they need none, and
// an empty text passes with any open font.
bool Fonts::draws(TTF_Font* font, std::string_view text) const {
    if (!font) return false;
    for (std::size_t i = 0; i < text.size();) {
        const Uint32 c = nextCodePoint(text, i);
        if (c != '\n' && !ttfLibrary()->GlyphIsProvided32(font, c)) return false;
    }
    return true;
}

TTF_Font* Fonts::get(int pixelSize, bool bold, bool italic, std::string_view text) {
    if (!available()) return nullptr;
    // An empty text skips the search and gets the first face. The faces tried on the way stay open
    // in the cache.
    for (std::size_t face = 0; face < faces_.size() && !text.empty(); ++face) {
        TTF_Font* font = open(face, pixelSize, bold, italic);
        if (draws(font, text)) return font;
    }
    // No face has every character, or there was no text: the first face draws what it can.
    return open(0, pixelSize, bold, italic);
}

bool Fonts::covers(std::string_view text, bool bold) {
    // Whether a glyph exists does not depend on the size, so one fixed size serves and its fonts
    // are opened only once.
    for (std::size_t face = 0; face < faces_.size(); ++face)
        if (draws(open(face, 32, bold, false), text)) return true;
    return false;
}

}  // namespace ff::sdl

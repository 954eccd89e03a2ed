#pragma once
// The game's fonts through SDL_ttf: Quicksand (rounded, friendly) from
// Debian's fonts-quicksand, DejaVu Sans from fonts-dejavu-core when it is
// missing. Opened lazily per pixel size; render thread only.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <SDL_ttf.h>

namespace ff::sdl {

class Fonts {
  public:
    // Looks for the font files under these data directories (each with
    // fonts/truetype/... below it); empty: $XDG_DATA_DIRS or its default.
    explicit Fonts(std::vector<std::string> dataDirs = {});
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // False when no font file was found at all (text is then not drawn).
    bool available() const { return !regular_.empty(); }
    // The file used for regular or bold text.
    const std::string& file(bool bold) const { return bold ? bold_ : regular_; }

    // The font at this pixel size (clamped to a sane range), with italics
    // as a style; nullptr if it cannot be opened.
    TTF_Font* get(int pixelSize, bool bold, bool italic);

  private:
    std::string regular_, bold_;
    std::map<std::pair<int, int>, TTF_Font*> open_;  // (size, bold*2+italic)
};

}  // namespace ff::sdl

#pragma once
// The game's fonts through SDL_ttf: Quicksand (rounded, friendly) from
// Debian's fonts-quicksand, then the rounded Comfortaa (fonts-comfortaa) for
// what Quicksand lacks (Cyrillic), then DejaVu Sans for any other script.
// Opened lazily per pixel size; render thread only.
#include <map>
#include <string>
#include <string_view>
#include <tuple>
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
    bool available() const { return !faces_.empty(); }
    // The file of the first face found, for regular or bold text.
    const std::string& file(bool bold) const;

    // The font at this pixel size (clamped to a sane range), with italics
    // as a style: of the first face that draws every character of `text`,
    // else of the first face. nullptr if it cannot be opened.
    TTF_Font* get(int pixelSize, bool bold, bool italic, std::string_view text = {});
    // Whether some face draws every character of `text`.
    bool covers(std::string_view text, bool bold);

  private:
    struct Face {
        std::string regular, bold;
    };
    TTF_Font* open(std::size_t face, int pixelSize, bool bold, bool italic);
    bool draws(TTF_Font* font, std::string_view text) const;

    std::vector<Face> faces_;
    std::map<std::tuple<std::size_t, int, int>, TTF_Font*> open_;  // (face, size, bold*2+italic)
    bool missingWarned_ = false;  // the library could not be loaded, and that was said
};

}  // namespace ff::sdl

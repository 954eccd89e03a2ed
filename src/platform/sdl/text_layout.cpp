#include "platform/sdl/text_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/sdl/libraries.h"

namespace ff::sdl {
namespace {

struct Piece {
    std::string text;  // a word, a run of spaces, or "\n"
    int run;
    int width = 0;
};

struct Line {
    std::vector<Piece> pieces;
    int width = 0;
    int ascent = 0;
    int height = 0;
};

// One face per run, the first that draws all of it, so a run is measured
// and drawn alike.
TTF_Font* fontOf(Fonts& fonts, const TextRun& run, float pixelsPerUnit) {
    return fonts.get(static_cast<int>(std::lround(run.style.size * pixelsPerUnit)), run.style.bold,
                     run.style.italic, run.text);
}

// Words, space runs and line breaks, each with its run.
std::vector<Piece> split(const std::vector<TextRun>& runs) {
    std::vector<Piece> out;
    for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
        const std::string& t = runs[r].text;
        std::size_t i = 0;
        while (i < t.size()) {
            std::size_t j = i + 1;
            if (t[i] != '\n') {
                const bool space = t[i] == ' ';
                while (j < t.size() && t[j] != '\n' && (t[j] == ' ') == space) ++j;
            }
            out.push_back({t.substr(i, j - i), r});
            i = j;
        }
    }
    return out;
}

std::vector<Line> wrap(std::vector<Piece>& pieces, int maxWidth) {
    std::vector<Line> lines(1);
    for (Piece& p : pieces) {
        if (p.text == "\n") {
            lines.emplace_back();
            continue;
        }
        Line& line = lines.back();
        const bool space = p.text.front() == ' ';
        if (!space && !line.pieces.empty() && line.width + p.width > maxWidth) {
            // Spaces where a line breaks are not shown.
            while (!line.pieces.empty() && line.pieces.back().text.front() == ' ') {
                line.width -= line.pieces.back().width;
                line.pieces.pop_back();
            }
            lines.emplace_back();
        }
        Line& target = lines.back();
        if (space && target.pieces.empty() && lines.size() > 1) continue;
        target.width += p.width;
        target.pieces.push_back(std::move(p));
    }
    return lines;
}

SDL_Color toSdl(const Color& c, float baseAlpha) {
    auto byte = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(baseAlpha > 0 ? c.a / baseAlpha : 0)};
}

}  // namespace

TextImage renderText(Fonts& fonts, const std::vector<TextRun>& runs, float pixelsPerUnit,
                     int rectWidth, int rectHeight, TextAlign align, float baseAlpha) {
    if (runs.empty() || !fonts.available()) return {};
    const TtfLibrary* ttf = ttfLibrary();
    if (!ttf) return {};  // Fonts says so
    std::vector<Piece> pieces = split(runs);
    for (Piece& p : pieces) {
        if (p.text == "\n") continue;
        TTF_Font* f = fontOf(fonts, runs[p.run], pixelsPerUnit);
        int h = 0;
        if (f) ttf->SizeUTF8(f, p.text.c_str(), &p.width, &h);
    }
    std::vector<Line> lines = wrap(pieces, rectWidth);
    // A line's height is that of its largest font; an empty line takes the
    // first run's.
    TTF_Font* first = fontOf(fonts, runs.front(), pixelsPerUnit);
    int blockW = 0, blockH = 0;
    for (Line& line : lines) {
        for (const Piece& p : line.pieces) {
            TTF_Font* f = fontOf(fonts, runs[p.run], pixelsPerUnit);
            if (!f) continue;
            line.ascent = std::max(line.ascent, ttf->FontAscent(f));
            line.height = std::max(line.height, ttf->FontLineSkip(f));
        }
        if (line.pieces.empty() && first) {
            line.ascent = ttf->FontAscent(first);
            line.height = ttf->FontLineSkip(first);
        }
        blockW = std::max(blockW, line.width);
        blockH += line.height;
    }
    if (blockW <= 0 || blockH <= 0) return {};

    const int column = static_cast<int>(align) % 3;  // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(align) / 3;     // 0 top, 1 middle, 2 bottom
    auto place = [](int part, int outer, int inner) {
        return part == 0 ? 0 : part == 1 ? (outer - inner) / 2 : outer - inner;
    };
    TextImage out;
    // Every line lies within the block's box, wherever the alignment puts it.
    out.x = place(column, rectWidth, blockW);
    out.y = place(row, rectHeight, blockH);
    out.surface = SDL_CreateRGBSurfaceWithFormat(0, blockW, blockH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out.surface) return {};
    SDL_FillRect(out.surface, nullptr, 0);

    int y = 0;
    for (const Line& line : lines) {
        int x = place(column, rectWidth, line.width) - out.x;
        // Neighbouring pieces of one run are drawn in one go (keeps kerning).
        for (std::size_t i = 0; i < line.pieces.size();) {
            const int run = line.pieces[i].run;
            std::string text;
            int width = 0;
            for (; i < line.pieces.size() && line.pieces[i].run == run; ++i) {
                text += line.pieces[i].text;
                width += line.pieces[i].width;
            }
            TTF_Font* f = fontOf(fonts, runs[run], pixelsPerUnit);
            SDL_Surface* s = f ? ttf->RenderUTF8_Blended(f, text.c_str(),
                                                         toSdl(runs[run].style.color, baseAlpha))
                               : nullptr;
            if (s) {
                // Pieces do not overlap: copying keeps the glyphs' own alpha.
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                SDL_Rect dst{x, y + line.ascent - ttf->FontAscent(f), s->w, s->h};
                SDL_BlitSurface(s, nullptr, out.surface, &dst);
                SDL_FreeSurface(s);
            }
            x += width;
        }
        y += line.height;
    }
    return out;
}

}  // namespace ff::sdl

// Every shipped translation of every text the game shows: present, and
// drawn by the game's rounded fonts (Quicksand, or Comfortaa where it has
// no glyph) without a missing character.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/sdl/fonts.h"
#include "platform/sdl/text_layout.h"
#include "platform/services/translation.h"
#include "support/test_support.h"

namespace ff::sdl {
namespace {

// The catalogues come from the build tree, while the template and the language list are read from
// the source tree.
const std::string kLocale = std::string(FF_BINARY_DIR) + "/locale";

// A file that can't be opened gives an empty list, not an error, so a caller that needs lines has
// to check for them.
std::vector<std::string> lines(const std::string& file) {
    std::ifstream in(std::string(FF_SOURCE_DIR) + "/" + file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The C-escaped text between the first and the last quote of a .po line.
std::string unquote(const std::string& line) {
    std::string out;
    const auto first = line.find('"'), last = line.rfind('"');
    for (auto i = first + 1; i < last; ++i) {
        // A backslash takes the next character with it: \n and \t become the control characters,
        // and any other, such as \" or \\, stands for itself. The bound keeps the closing quote
        // from being taken as an escaped character.
        if (line[i] == '\\' && i + 1 < last) {
            const char c = line[++i];
            out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
        } else {
            out += line[i];
        }
    }
    return out;
}

// The template's source texts (its header left out).
std::vector<std::string> sourceTexts() {
    std::vector<std::string> ids;
    // True while quoted lines still belong to the last msgid. A long text is an empty msgid
    // followed by quoted pieces, which are joined here. Any other line, msgstr among them, ends
    // it, so quoted lines of a translation are not added to the id.
    bool inId = false;
    for (const std::string& line : lines("po/fin-friends.pot")) {
        if (line.rfind("msgid ", 0) == 0) {
            ids.push_back(unquote(line));
            inId = true;
        } else if (inId && line.rfind("\"", 0) == 0) {
            ids.back() += unquote(line);
        } else {
            inId = false;
        }
    }
    // The header is the entry with an empty msgid, and its contents stand under msgstr, so it
    // arrives here as an empty string.
    std::erase(ids, std::string());
    return ids;
}

class TranslatedText : public ::testing::TestWithParam<std::string> {
  protected:
    // The chosen language outlives the test, so English is restored even after a failed assertion;
    // otherwise later tests would see translated labels.
    void TearDown() override { chooseLanguage(kLocale, "en"); }
};

TEST_P(TranslatedText, EveryTextIsTranslatedAndDrawnWithoutAMissingGlyph) {
    ASSERT_TRUE(chooseLanguage(kLocale, GetParam()));
    Fonts fonts;
    ASSERT_TRUE(fonts.available());
    const std::vector<std::string> ids = sourceTexts();
    ASSERT_FALSE(ids.empty());
    for (const std::string& id : ids) {
        const std::string shown = tr(id);
        SCOPED_TRACE(id + " -> " + shown);
        // The source text coming back is taken as a missing translation, so a translation spelt
        // exactly like the English fails as well.
        EXPECT_NE(shown, id) << "not translated";
        for (bool bold : {false, true}) {
            EXPECT_TRUE(fonts.covers(shown, bold));
            // The text is passed along because the face depends on it: the same size and weight
            // can give Quicksand for one text and Comfortaa for another.
            const std::string family = TTF_FontFaceFamilyName(fonts.get(40, bold, false, shown));
            EXPECT_TRUE(family.starts_with("Quicksand") || family.starts_with("Comfortaa"))
                << "drawn in " << family << ", not in the game's rounded family";
            TextImage img = renderText(fonts, {{shown, {Color{}, 40, bold}}}, 1, 900, 300,
                                       TextAlign::TopLeft, 1);
            // Not fatal, so one bad text doesn't hide the rest of the language's failures.
            EXPECT_NE(img.surface, nullptr);
            if (img.surface) SDL_FreeSurface(img.surface);
        }
    }
}

// Each line of LINGUAS becomes a parameter and also the test's name, so a line may hold only a
// language code made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, TranslatedText, ::testing::ValuesIn(lines("po/LINGUAS")),
                         [](const auto& info) { return info.param; });

TEST(Fonts, ATextQuicksandCannotDrawFallsBackToTheRoundedComfortaa) {
    Fonts fonts;
    const std::string cyrillic = "Привет";
    TTF_Font* latin = fonts.get(40, false, false, "Hello");
    TTF_Font* other = fonts.get(40, false, false, cyrillic);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(latin, other) << "another face for Cyrillic";
    EXPECT_STREQ(TTF_FontFaceFamilyName(other), "Comfortaa");
    // The std::u32string leaves out the terminating zero, which looping over the bare literal
    // would also have looked up as a glyph.
    for (char32_t c : std::u32string(U"Привет")) EXPECT_TRUE(TTF_GlyphIsProvided32(other, c));
    // One character without a glyph is enough to fail the whole text, even though the Latin word
    // after it can be drawn.
    EXPECT_FALSE(fonts.covers("\xE9\xAD\x9A fish", false)) << "neither face has CJK";
    EXPECT_FALSE(fonts.covers("\xC3", false)) << "a cut UTF-8 sequence counts as missing";
}

}  // namespace
}  // namespace ff::sdl

// Rich text: the four tags become styled runs; anything that is not a
// well-formed, balanced tag is shown as typed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/rich_text.h"

namespace ff {

// GoogleTest finds this by argument-dependent lookup when it prints a failed match, so it has to
// stand in the namespace of TextRun, outside the unnamed one below.
void PrintTo(const TextRun& r, std::ostream* os) {
    *os << '"' << r.text << "\" size " << r.style.size << (r.style.bold ? " bold" : "")
        << (r.style.italic ? " italic" : "") << " rgba(" << r.style.color.r << ", "
        << r.style.color.g << ", " << r.style.color.b << ", " << r.style.color.a << ")";
}

namespace {

using ::testing::ElementsAreArray;

// The label's own style, from which the expected runs start. Its alpha is a half, not one, so that
// the cases show what a colour tag does to the label's transparency.
TextStyle base() {
    return {Color{1, 1, 1, 0.5f}, 30, false, false};
}

// Takes a plain function pointer, so only lambdas without captures fit. Each change works on a
// fresh copy of the base style, and whatever it leaves alone keeps the base value.
TextStyle with(void (*change)(TextStyle&)) {
    TextStyle s = base();
    change(s);
    return s;
}

const TextStyle kBold = with([](TextStyle& s) { s.bold = true; });
const TextStyle kItalic = with([](TextStyle& s) { s.italic = true; });
const TextStyle kBoldItalic = with([](TextStyle& s) { s.bold = s.italic = true; });
// A colour without an alpha of its own replaces red, green and blue but keeps the label's alpha: 1
// times 0.5 gives 0.5.
const TextStyle kRed = with([](TextStyle& s) { s.color = {1, 0, 0, 0.5f}; });
const TextStyle kBlue = with([](TextStyle& s) { s.color = {0, 0, 1, 0.5f}; });
// #00ff0080 over a half-transparent label: half of 128/255.
const TextStyle kFadedGreen = with([](TextStyle& s) { s.color = {0, 1, 0, 0.5f * 128 / 255}; });
const TextStyle kSmall = with([](TextStyle& s) { s.size = 20; });
// Nested tags add up: the size, the colour and the weight each come from a different tag around
// the same letter.
const TextStyle kSmallRedBold = with([](TextStyle& s) {
    s.size = 20;
    s.color = {1, 0, 0, 0.5f};
    s.bold = true;
});

// A tag pair with nothing inside gives no run at all, not an empty one, just as empty text does. A
// rejected tag stays in one run with the text around it, so "<b>x" comes back whole in the base
// style.
TEST(RichText, TagsBecomeRunsAndAnythingElseStaysText) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    } cases[] = {
        {"", {}},
        {"plain", {{"plain", base()}}},
        {"a<b>b</b>c", {{"a", base()}, {"b", kBold}, {"c", base()}}},
        {"<i>x</i>", {{"x", kItalic}}},
        {"<b><i>x</i></b>", {{"x", kBoldItalic}}},
        {"<color=red>x</color>", {{"x", kRed}}},
        {"<color=\"blue\">x</color>", {{"x", kBlue}}},
        {"<color=#f00>x</color>", {{"x", kRed}}},
        {"<color=#00ff0080>x</color>", {{"x", kFadedGreen}}},
        {"<size=20>x</size>", {{"x", kSmall}}},
        {"<size=20><color=red><b>x</b></color></size>", {{"x", kSmallRedBold}}},
        {"<b></b>", {}},
        // Shown as typed:
        {"<u>x</u>", {{"<u>x</u>", base()}}},                              // unknown tag
        {"<b>x", {{"<b>x", base()}}},                                      // never closed
        {"x</b>", {{"x</b>", base()}}},                                    // never opened
        {"<color=blorp>x</color>", {{"<color=blorp>x</color>", base()}}},  // unknown colour
        {"<color=#12345>x</color>", {{"<color=#12345>x</color>", base()}}},
        {"<size=0>x</size>", {{"<size=0>x</size>", base()}}},
        {"<size=9999>x</size>", {{"<size=9999>x</size>", base()}}},
        {"<size=big>x</size>", {{"<size=big>x</size>", base()}}},
        {"<B>x</B>", {{"<B>x</B>", base()}}},
        {"a < b > c", {{"a < b > c", base()}}},
        {"<<b>x</b>", {{"<", base()}, {"x", kBold}}},
        {"<b", {{"<b", base()}}},
        {"<color>x</color>", {{"<color>x</color>", base()}}},  // a colour needs a value
        {"<b=1>x</b>", {{"<b=1>x</b>", base()}}},
        // Crossed tags: the first close wins, the open it skips is text.
        {"<b><i>x</b></i>", {{"<i>x", kBold}, {"</i>", base()}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Runs are compared in order and in number, so text split into more runs than listed fails
        // even if it reads the same.
        EXPECT_THAT(parseRichText(c.text, base()), ElementsAreArray(c.runs));
    }
}

}  // namespace
}  // namespace ff

#pragma once
// Rich text of labels: <color=#rrggbb or name>, <size=N>, <b> and <i>, each
// closed by its own </...>, split into styled runs for the front end to draw.
// A tag that is unknown, malformed, never closed or closed out of turn is
// shown as the characters it is made of; no input is refused.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace ff {

struct TextStyle {
    Color color;
    float size = 36;  // canvas units
    bool bold = false;
    bool italic = false;
    bool operator==(const TextStyle&) const = default;
};

struct TextRun {
    std::string text;
    TextStyle style;
    bool operator==(const TextRun&) const = default;
};

// Sizes above this (canvas units) are not a size tag but text.
inline constexpr float kMaxRichTextSize = 500;

// The runs of `text`, in order, starting from `base`; neighbours with the
// same style are joined and empty runs left out. A colour tag sets red,
// green and blue and multiplies the opacity, so a fading label fades its
// coloured words too.
std::vector<TextRun> parseRichText(std::string_view text, const TextStyle& base);

// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a colour name ("red", "lime",
// "darkblue", ...); nothing for anything else.
std::optional<Color> richTextColor(std::string_view value);

}  // namespace ff

/*
 * Turns marked-up text into styled runs in three passes. tokenize cuts the string into text and
 * tag tokens, pairTags flags the tags that have a partner, and parseRichText walks the tokens with
 * a stack of styles whose top is the current one. Pairing has to finish before the walk, because
 * whether an opening tag counts as markup depends on what follows it. Tokens hold views into the
 * caller's string and live only during the call, while the runs own copies.
 */
#include "platform/ui/rich_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace ff {
namespace {

enum class Tag { Bold, Italic, Color, Size };

struct Token {
    enum Kind { Text, Open, Close } kind = Text;
    Tag tag = Tag::Bold;
    std::string_view source;  // the characters shown if the tag is not markup
    Color color;
    float size = 0;
    // Set by pairTags on both halves of a pair; a tag token left false is shown through `source`.
    bool matched = false;
};

struct NamedColor {
    std::string_view name;
    unsigned rgb;
};

constexpr std::array<NamedColor, 21> kNamedColors{{
    {"aqua", 0x00ffff},   {"black", 0x000000},     {"blue", 0x0000ff},    {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},   {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080},   {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff},
    {"maroon", 0x800000}, {"navy", 0x000080},      {"olive", 0x808000},   {"purple", 0x800080},
    {"red", 0xff0000},    {"silver", 0xc0c0c0},    {"teal", 0x008080},    {"white", 0xffffff},
    {"yellow", 0xffff00},
}};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> hexColor(std::string_view hex) {
    // One digit per channel (#rgb, #rgba) or two (#rrggbb, #rrggbbaa).
    std::size_t per = hex.size() == 3 || hex.size() == 4   ? 1
                      : hex.size() == 6 || hex.size() == 8 ? 2
                                                           : 0;
    if (per == 0) return std::nullopt;
    // Alpha starts at 1 and stays so when the string has only three channels.
    std::array<float, 4> ch{1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size() / per; ++i) {
        int v = 0;
        for (std::size_t k = 0; k < per; ++k) {
            int d = hexDigit(hex[i * per + k]);
            if (d < 0) return std::nullopt;
            v = v * 16 + d;
        }
        // A single digit stands for itself doubled, and times 17 does that: in f80 the 8 becomes
        // 136, which is 0x88, so f80 equals ff8800.
        ch[i] = static_cast<float>(per == 1 ? v * 17 : v) / 255.0f;
    }
    return Color{ch[0], ch[1], ch[2], ch[3]};
}

std::string_view unquote(std::string_view v) {
    // Strips one matching pair; with mismatched quotes the value stays whole and later fails to
    // parse as a colour or size.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

std::optional<float> sizeValue(std::string_view v) {
    float size = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
    // from_chars stops at the first character it can't use, so 12px ends early and is refused. It
    // also reads inf and nan, which the finite check turns away.
    if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(size))
        return std::nullopt;
    if (size <= 0 || size > kMaxRichTextSize) return std::nullopt;
    return size;
}

std::optional<Tag> tagNamed(std::string_view name) {
    if (name == "b") return Tag::Bold;
    if (name == "i") return Tag::Italic;
    if (name == "color") return Tag::Color;
    if (name == "size") return Tag::Size;
    return std::nullopt;
}

// The tag spelled by `inner` (the text between '<' and '>'), if it is one.
std::optional<Token> readTag(std::string_view inner) {
    Token t;
    bool closing = !inner.empty() && inner.front() == '/';
    if (closing) inner.remove_prefix(1);
    std::size_t eq = inner.find('=');
    auto tag = tagNamed(inner.substr(0, eq));
    if (!tag) return std::nullopt;
    t.kind = closing ? Token::Close : Token::Open;
    t.tag = *tag;
    // Only an opening colour or size has a value, and it must have one.
    bool valued = *tag == Tag::Color || *tag == Tag::Size;
    // So b, /b and /color pass, while a bare color, b=1 and /size=3 are refused and stay text.
    if (eq == std::string_view::npos) return closing || !valued ? std::optional(t) : std::nullopt;
    if (closing || !valued) return std::nullopt;
    std::string_view value = unquote(inner.substr(eq + 1));
    if (*tag == Tag::Color) {
        auto c = richTextColor(value);
        if (!c) return std::nullopt;
        t.color = *c;
    } else {
        auto size = sizeValue(value);
        if (!size) return std::nullopt;
        t.size = *size;
    }
    return t;
}

std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> out;
    std::size_t textStart = 0;
    auto flushText = [&](std::size_t end) {
        if (end <= textStart) return;
        Token t;
        t.source = text.substr(textStart, end - textStart);
        out.push_back(t);
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') continue;
        // Stopping at either bracket keeps a stray opening one as text: the search from it meets
        // the next opening bracket, so it is passed over and a real tag after it is still found.
        std::size_t close = text.find_first_of("<>", i + 1);
        if (close == std::string_view::npos || text[close] != '>') continue;
        auto tag = readTag(text.substr(i + 1, close - i - 1));
        if (!tag) continue;
        flushText(i);
        tag->source = text.substr(i, close - i + 1);
        out.push_back(*tag);
        i = close;
        textStart = close + 1;
    }
    flushText(text.size());
    return out;
}

// Pairs each closing tag with the nearest open tag of its kind; opens left
// between them, and tags without a partner, stay text.
void pairTags(std::vector<Token>& tokens) {
    // Indices of opening tags still waiting for a partner, innermost last.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        Token& t = tokens[i];
        if (t.kind == Token::Open) {
            open.push_back(i);
        } else if (t.kind == Token::Close) {
            for (std::size_t k = open.size(); k-- > 0;) {
                if (tokens[open[k]].tag != t.tag) continue;
                tokens[open[k]].matched = t.matched = true;
                // Drops the matched opening and those opened after it, so matched pairs nest. With
                // b, i, /b, /i in that order, /b takes b and discards i; /i then finds no partner
                // and both i tags are shown as text.
                open.resize(k);
                break;
            }
        }
    }
}

TextStyle applied(TextStyle s, const Token& t) {
    switch (t.tag) {
        case Tag::Bold:
            s.bold = true;
            break;
        case Tag::Italic:
            s.italic = true;
            break;
        case Tag::Color:
            // The opacity multiplies whatever is current, so nested colour tags compound: 0.5
            // inside 0.5 leaves 0.25 of the label's.
            s.color = {t.color.r, t.color.g, t.color.b, t.color.a * s.color.a};
            break;
        case Tag::Size:
            s.size = t.size;
            break;
    }
    return s;
}

}  // namespace

std::optional<Color> richTextColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') return hexColor(value.substr(1));
    // Names must match exactly, lower case included; a named colour is opaque.
    for (const NamedColor& n : kNamedColors) {
        if (n.name != value) continue;
        auto channel = [&](int shift) {
            return static_cast<float>((n.rgb >> shift) & 0xff) / 255.0f;
        };
        return Color{channel(16), channel(8), channel(0), 1};
    }
    return std::nullopt;
}

std::vector<TextRun> parseRichText(std::string_view text, const TextStyle& base) {
    std::vector<Token> tokens = tokenize(text);
    pairTags(tokens);
    std::vector<TextRun> runs;
    // The base stays at the bottom: matched pairs nest, so each pop below removes a style that its
    // own opening tag pushed.
    std::vector<TextStyle> styles{base};
    auto append = [&](std::string_view s) {
        if (s.empty()) return;
        // A pair with nothing inside leaves the style as it was, so the text on both sides becomes
        // one run.
        if (!runs.empty() && runs.back().style == styles.back())
            runs.back().text += s;
        else
            runs.push_back({std::string(s), styles.back()});
    };
    for (const Token& t : tokens) {
        if (t.kind == Token::Text || !t.matched)
            append(t.source);
        else if (t.kind == Token::Open)
            styles.push_back(applied(styles.back(), t));
        else
            styles.pop_back();
    }
    return runs;
}

}  // namespace ff

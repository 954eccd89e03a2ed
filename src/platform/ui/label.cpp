/*
 * Turns a label's text into styled runs: the text goes through one lookup shared by all labels,
 * and the result is parsed as rich text. Each label caches its looked-up text, while the runs are
 * parsed again on every call.
 */
#include "platform/ui/label.h"

#include "platform/scene/named_enum.h"
#include "platform/ui/text_lookup.h"

namespace ff {
namespace {
TextLookup g_lookup;
}  // namespace

void installTextLookup(TextLookup lookup) {
    g_lookup = lookup;
}

const TextLookup& textLookup() {
    return g_lookup;
}

void FieldCodec<TextAlign>::load(TextAlign& out, const nlohmann::json& j, LoadContext& ctx) {
    static constexpr std::array<std::string_view, 9> kNames{"topLeft",    "top",    "topRight",
                                                            "left",       "center", "right",
                                                            "bottomLeft", "bottom", "bottomRight"};
    loadNamedEnum(out, j, ctx, kNames);
}

void Label::describe(TypeInfo<Label>& t) {
    t.field("text", &Label::text)
        .field("fontSize", &Label::fontSize)
        .field("color", &Label::color)
        .field("alignment", &Label::alignment)
        .field("bold", &Label::bold);
}

// The reference is to the label's own cache, which a later call may overwrite.
const std::string& Label::shownText() const {
    const unsigned generation = g_lookup.generation ? g_lookup.generation() : 0;
    // Without a generation function the number stays 0, so once cached, only a changed text is
    // looked up again.
    if (shownGeneration_ != generation || shownFor_ != text) {
        shownFor_ = text;
        shown_ = g_lookup.translate ? g_lookup.translate(text) : text;
        shownGeneration_ = generation;
    }
    return shown_;
}

std::vector<TextRun> Label::runs() const {
    return parseRichText(shownText(), {color, fontSize, bold, false});
}

}  // namespace ff

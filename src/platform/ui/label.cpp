#include "platform/ui/label.h"

#include "platform/scene/named_enum.h"
#include "platform/services/translation.h"

namespace ff {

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

const std::string& Label::shownText() const {
    if (shownGeneration_ != languageGeneration() || shownFor_ != text) {
        shownFor_ = text;
        shown_ = tr(text);
        shownGeneration_ = languageGeneration();
    }
    return shown_;
}

std::vector<TextRun> Label::runs() const {
    return parseRichText(shownText(), {color, fontSize, bold, false});
}

}  // namespace ff

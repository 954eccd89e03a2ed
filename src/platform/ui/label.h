#pragma once
// A text label on a user-interface node, laid out in the node's rectangle.
// The text may carry the tags of rich_text.h. `text` holds the English
// source text; the label shows its translation.
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/registry.h"
#include "platform/ui/rich_text.h"

namespace ff {

// Where the text sits in the rectangle; scene files use the names in
// label.cpp ("topLeft", "center", ...).
enum class TextAlign {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

template <>
struct FieldCodec<TextAlign> {
    static void load(TextAlign& out, const nlohmann::json& j, LoadContext& ctx);
};

class Label : public Component {
  public:
    std::string text;
    float fontSize = 36;  // canvas units
    Color color;
    TextAlign alignment = TextAlign::Center;
    bool bold = false;

    static void describe(TypeInfo<Label>& t);

    // `text` in the player's language, as drawn.
    const std::string& shownText() const;
    // The shown text split into styled runs, starting from the label's own style.
    std::vector<TextRun> runs() const;

  private:
    // The last translation, looked up again only when the text or the
    // language changes.
    mutable std::string shownFor_, shown_;
    mutable unsigned shownGeneration_ = ~0u;
};

}  // namespace ff

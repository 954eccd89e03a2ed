#pragma once
// A text label on a user-interface node, laid out in the node's rectangle.
// The text may carry the tags of rich_text.h.
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/registry.h"
#include "platform/rich_text.h"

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

    // The text split into styled runs, starting from the label's own style.
    std::vector<TextRun> runs() const;
};

}  // namespace ff

#pragma once
// Places the active children of its node in equal cells, row by row from
// the top-left corner, and sizes the node's rectangle to fit them (on each
// axis whose anchors do not stretch). Children get top-left anchors and the
// cell size. It lays out when enabled and every frame (step 5), and at once
// through layout().
#include "platform/base/math.h"
#include "platform/scene/registry.h"

namespace ff {

class GridLayout : public Component {
  public:
    enum class Constraint {
        Flexible,   // as many columns as fit the rectangle's width
        OneRow,     // all children side by side
        OneColumn,  // all children one below the other
    };

    Vec2 cellSize{100, 100};  // canvas units
    Vec2 spacing{0, 0};       // gaps between cells, canvas units
    Constraint constraint = Constraint::Flexible;

    static void describe(TypeInfo<GridLayout>& t);

    void layout();

    void onEnable() override { layout(); }
    void onFrame() override { layout(); }
};

// "flexible", "oneRow" or "oneColumn".
template <>
struct FieldCodec<GridLayout::Constraint> {
    static void load(GridLayout::Constraint& out, const nlohmann::json& j, LoadContext& ctx);
};

}  // namespace ff

/*
 * Picks a column count from the constraint, resizes the node's rectangle round the cells, then
 * pins each active child to its place. Everything is worked out afresh from the current fields and
 * children, so a pass keeps nothing for the next.
 */
#include "platform/ui/grid_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/scene/named_enum.h"

namespace ff {

void FieldCodec<GridLayout::Constraint>::load(GridLayout::Constraint& out, const nlohmann::json& j,
                                              LoadContext& ctx) {
    static constexpr std::array<std::string_view, 3> kNames{"flexible", "oneRow", "oneColumn"};
    loadNamedEnum(out, j, ctx, kNames);
}

void GridLayout::describe(TypeInfo<GridLayout>& t) {
    t.field("cellSize", &GridLayout::cellSize)
        .field("spacing", &GridLayout::spacing)
        .field("constraint", &GridLayout::constraint);
}

void GridLayout::layout() {
    Node& self = *node();
    if (!self.hasRect()) return;
    std::vector<Node*> cells;
    for (const auto& c : self.children())
        if (c->activeSelf()) cells.push_back(c.get());
    int n = static_cast<int>(cells.size());
    Vec2 step = cellSize + spacing;

    int columns = 1;
    if (constraint == Constraint::OneRow) {
        columns = std::max(n, 1);
    } else if (constraint == Constraint::Flexible && step.x > 0) {
        // The last column needs no gap after it, so one gap is added to the width: 320 wide with
        // cells of 100 and gaps of 10 gives 330 / 110 = 3 columns.
        columns =
            std::max(1, static_cast<int>(std::floor((self.rectSize().x + spacing.x) / step.x)));
    }
    // Rounds up, so 7 cells in 3 columns take 3 rows.
    int rows = n == 0 ? 0 : (n + columns - 1) / columns;
    int usedColumns = std::min(n, columns);

    // Fit the rectangle to the cells where its anchors leave the size free.
    Vec2 fit{usedColumns * cellSize.x + std::max(usedColumns - 1, 0) * spacing.x,
             rows * cellSize.y + std::max(rows - 1, 0) * spacing.y};
    RectData& r = self.rect();
    Vec2 parentSize =
        self.parent() && self.parent()->hasRect() ? self.parent()->rectSize() : Vec2{0, 0};
    Vec2 size = self.rectSize();
    // A flexible grid keeps its width, because the column count is derived from it.
    if (constraint != Constraint::Flexible && r.anchorMin.x == r.anchorMax.x) size.x = fit.x;
    if (r.anchorMin.y == r.anchorMax.y) size.y = fit.y;
    // Takes off the share of the size that the anchors already give.
    r.sizeDelta = size - parentSize * (r.anchorMax - r.anchorMin);

    for (int i = 0; i < n; ++i) {
        Node& cell = *cells[static_cast<std::size_t>(i)];
        cell.enableRect();
        RectData& cr = cell.rect();
        cr.anchorMin = cr.anchorMax = {0, 1};
        cr.sizeDelta = cellSize;
        Vec2 corner{static_cast<float>(i % columns) * step.x,
                    -static_cast<float>(i / columns) * step.y};
        // From the cell's corner to the child's pivot: a centred pivot in a 100 by 100 cell adds
        // (50, -50).
        cr.anchoredPosition =
            corner + Vec2{cr.pivot.x * cellSize.x, -(1 - cr.pivot.y) * cellSize.y};
    }
}

}  // namespace ff

#pragma once
// The rectangle of a user-interface node, laid out in its parent's rectangle.
// Stored as anchors, pivot, anchored position and size delta; offsets and the
// final size are derived from the parent's size.
#include "platform/base/math.h"

namespace ff {

struct RectData {
    Vec2 anchorMin{0.5f, 0.5f};  // fractions of the parent's rectangle
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};       // fraction of this rectangle
    Vec2 anchoredPosition{0, 0};  // pivot relative to the anchor point, canvas units
    Vec2 sizeDelta{100, 100};     // size minus the anchors' span, canvas units

    // Size in canvas units for a parent of the given size.
    Vec2 size(Vec2 parentSize) const { return parentSize * (anchorMax - anchorMin) + sizeDelta; }
    // Offsets of the lower-left and upper-right corners from their anchors.
    Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 offsetMax() const { return anchoredPosition + sizeDelta * (Vec2(1, 1) - pivot); }
    void setOffsets(Vec2 min, Vec2 max) {
        sizeDelta = max - min;
        anchoredPosition = min + sizeDelta * pivot;
    }
    // Keeps the span fixed: only valid when anchorMin == anchorMax on that axis.
    void setSize(Vec2 parentSize, Vec2 size) {
        sizeDelta = size - parentSize * (anchorMax - anchorMin);
    }
};

}  // namespace ff

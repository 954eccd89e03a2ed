/*
 * Places a handle by its anchors and turns pointer movement into a value. setValue and setSize
 * clamp their input and then place the handle. dragTo goes through setValue, measuring from the
 * value and pointer position that beginDrag stored.
 */
#include "platform/ui/scrollbar.h"

#include <algorithm>

#include "platform/ui/ui_rect.h"

namespace ff {

void Scrollbar::describe(TypeInfo<Scrollbar>& t) {
    t.field("handle", &Scrollbar::handle)
        .field("vertical", &Scrollbar::vertical)
        .field("value", &Scrollbar::value)
        .field("size", &Scrollbar::size)
        .field("interactable", &Scrollbar::interactable);
}

void Scrollbar::setValue(float v) {
    value = std::clamp(v, 0.0f, 1.0f);
    placeHandle();
}

void Scrollbar::setSize(float s) {
    size = std::clamp(s, 0.0f, 1.0f);
    placeHandle();
}

void Scrollbar::placeHandle() {
    if (!handle) return;
    handle->enableRect();
    int axis = vertical ? 1 : 0;
    float s = std::clamp(size, 0.0f, 1.0f);
    // The value spans only the room the handle leaves: with size 0.25 and value 0.5 it covers
    // 0.375 to 0.625.
    float start = std::clamp(value, 0.0f, 1.0f) * (1 - s);
    RectData& r = handle->rect();
    r.anchorMin[axis] = start;
    r.anchorMax[axis] = start + s;
    r.anchorMin[1 - axis] = 0;
    r.anchorMax[1 - axis] = 1;
}

float Scrollbar::along(Vec2 world) const {
    auto p = toLocal(node(), world);
    // A point that can't be mapped counts as no movement in dragTo.
    return p ? (*p)[vertical ? 1 : 0] : dragStartPointer_;
}

void Scrollbar::beginDrag(Vec2 world) {
    dragging_ = true;
    dragStartValue_ = value;
    dragStartPointer_ = along(world);
}

void Scrollbar::dragTo(Vec2 world) {
    if (!dragging_) return;
    // The handle travels the bar's length minus its own.
    float travel = node()->rectSize()[vertical ? 1 : 0] * (1 - size);
    // A handle filling the bar has no room to travel; returning also avoids dividing by zero
    // below.
    if (travel <= 0) return;
    setValue(dragStartValue_ + (along(world) - dragStartPointer_) / travel);
}

}  // namespace ff

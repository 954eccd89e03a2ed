/*
 * Lays out a panel's children in a routine that waits for the end of the frame, measures the first
 * child, sizes the panel to hold that many equal items, then places them one by one. The first
 * child's length is given to the others, so items of mixed length end up equal.
 */
#include "shell/dynamic_content_size.h"

namespace ff {
namespace {

Vec2 parentSize(const Node& n) {
    return n.parent() && n.parent()->hasRect() ? n.parent()->rectSize() : Vec2{0, 0};
}

void setSize(Node& n, Vec2 size) {
    n.rect().setSize(parentSize(n), size);
}

}  // namespace

void DynamicContentSize::describe(TypeInfo<DynamicContentSize>& t) {
    t.field("isVertical", &DynamicContentSize::isVertical)
        .field("itemSpacing", &DynamicContentSize::itemSpacing)
        .method("SetSizeAndChildern", &DynamicContentSize::SetSizeAndChildern)
        .routine("SetSizeAndChildernRoutine", &DynamicContentSize::SetSizeAndChildernRoutine);
}

void DynamicContentSize::SetSizeAndChildern() {
    startRoutine(&DynamicContentSize::SetSizeAndChildernRoutine);
}

Routine DynamicContentSize::SetSizeAndChildernRoutine() {
    co_await endOfFrame();
    Node* panel = node();
    const std::size_t n = panel->childCount();
    if (n == 0) co_return;
    const int axis = isVertical ? 1 : 0;
    const int other = 1 - axis;

    Vec2 size = panel->rectSize();
    // The panel is cut to 1 along the axis before measuring, so a length left by an earlier run
    // does not feed into the first child's size.
    size[axis] = 1;
    setSize(*panel, size);

    Node* first = panel->child(std::size_t{0});
    first->setLocalScale({1, 1, 1});
    itemSize = first->rectSize()[axis];

    // There is one more gap than items: 3 items of 100 with spacing 10 give 300 + 40 = 340.
    size[axis] = static_cast<float>(n) * itemSize + static_cast<float>(n + 1) * itemSpacing;
    setSize(*panel, size);

    // Centre of the first item, measured from the panel's middle: 340 / 2 - 10 - 50 = 110. The
    // next two then land at 0 and -110.
    float p = size[axis] / 2 - itemSpacing - itemSize / 2;
    for (std::size_t i = 0; i < n; ++i) {
        Node* child = panel->child(i);
        child->setLocalScale({1, 1, 1});
        Vec2 childSize;
        childSize[axis] = itemSize;
        childSize[other] = size[other];
        setSize(*child, childSize);
        Vec3 pos{0, 0, 0};
        pos[axis] = p;
        child->setLocalPosition(pos);
        p -= itemSpacing + itemSize;
    }
}

}  // namespace ff

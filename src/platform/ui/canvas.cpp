/*
 * Registers the sorting fields and, on creation, fits a root canvas to the camera's view. A nested
 * canvas returns early and keeps its own layout.
 */
#include "platform/ui/canvas.h"

#include "platform/base/screen.h"

namespace ff {

void Canvas::describe(TypeInfo<Canvas>& t) {
    t.field("overrideSorting", &Canvas::overrideSorting)
        .field("sortingOrder", &Canvas::sortingOrder);
}

bool Canvas::isRoot() const {
    Node* parent = node()->parent();
    return !parent || !parent->getInParent<Canvas>();
}

bool Canvas::sortsItself() const {
    return overrideSorting || isRoot();
}

void Canvas::onCreate() {
    if (!isRoot()) return;
    Node& n = *node();
    n.enableRect();
    // Drops whatever rectangle the node had; its scale, rotation and position are replaced below
    // too.
    n.rect() = RectData{};
    n.rect().sizeDelta = {Screen::kCanvasWidth, Screen::kCanvasHeight};
    float s = Camera::canvasScale();
    n.setLocalScale({s, s, 1});
    n.setLocalEulerAngles({0, 0, 0});
    n.setPosition({0, 0, Screen::kCanvasDepth});
}

}  // namespace ff

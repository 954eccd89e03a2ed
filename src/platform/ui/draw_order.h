#pragma once
// The order in which nodes are drawn, back to front, which is also the order
// in which they are offered touches, front to back.
//
// Nodes are grouped by the canvas that sorts them: a root canvas, or a canvas
// inside another that overrides the sorting. Nodes outside every canvas form
// one more group with sorting order 0. Groups are drawn by sorting order,
// lowest first; equal orders keep tree order, as do the nodes in a group.
// Inactive nodes and everything below them are left out, and so is the
// subtree of a switched-off canvas. The content of a scroll view is drawn
// and touched only inside its viewport.
#include <vector>

#include "platform/base/math.h"

namespace ff {

class Canvas;
class Engine;
class Node;

struct DrawItem {
    Node* node = nullptr;
    const Canvas* canvas = nullptr;  // the canvas it sorts with; nullptr outside every canvas
    float alpha = 1;                 // product of the enclosing UI groups' alphas
    bool interactable = true;        // no enclosing UI group that is not interactable
    // No enclosing UI group that lets touches through, no switched-off
    // touch receiver on the node or above it.
    bool receivesTouches = true;
    // The viewport of the scroll view whose content it is in (the nearest
    // one): drawn and touched only inside that rectangle. nullptr: unclipped.
    const Node* clip = nullptr;
};

// Every active node of the loaded scene, back to front.
std::vector<DrawItem> drawOrder(const Engine& engine);
// The same into `out`, replacing what it held: kept from frame to frame, it
// stops allocating once it has grown to the scene.
void drawOrder(const Engine& engine, std::vector<DrawItem>& out);

}  // namespace ff

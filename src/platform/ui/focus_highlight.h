#pragma once
// The focus as a child sees it: a thick, glowing frame round what has the
// focus, breathing in and out, with a star bobbing above it; green while
// an item is carried. Drawn like any other node (the "FocusHighlight"
// template, over everything else), so every renderer and screenshot shows it.
#include "platform/base/math.h"

namespace ff {

class Engine;
class Node;

class FocusHighlight {
  public:
    // Round a box of `size` screen pixels at `point` (an empty size: a
    // carried item between targets, a frame of the item's size). `still`:
    // the scan waits there (an item kept on its place, a button held), and
    // the frame stops breathing, so that a child sees it stay.
    void show(Engine& engine, Vec2 point, Vec2 size, bool carrying, bool still = false);
    void hide();
    void nodeDeactivated(Node& node);

  private:
    Node* root_ = nullptr;
    double phase_ = 0;  // seconds of the breathing
};

}  // namespace ff

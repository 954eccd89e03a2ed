#pragma once
// A picture on a user-interface node, drawn over the node's rectangle.
// Switched off (Component::setEnabled(false)) it is neither drawn nor touched.
#include "platform/base/math.h"
#include "platform/scene/registry.h"
#include "platform/ui/sprite.h"

namespace ff {

class Image : public Component {
  public:
    Sprite sprite;                // empty: a plain rectangle of `color`
    Color color;                  // multiplies the picture; alpha is its opacity
    bool raycastTarget = true;    // takes touches over the node's rectangle
    bool preserveAspect = false;  // fit the picture inside the rectangle, unstretched

    static void describe(TypeInfo<Image>& t);
};

}  // namespace ff

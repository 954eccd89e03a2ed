#pragma once
// A target spot's display for a picture chosen in a pop-up.
#include "platform/scene/registry.h"

namespace ff {

class Image;

class TargetItem : public Component {
  public:
    Image* imageHolderForAnimatedSprite = nullptr;

    static void describe(TypeInfo<TargetItem>& t);
};

}  // namespace ff

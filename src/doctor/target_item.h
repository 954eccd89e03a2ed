#pragma once
// A target spot's display for a picture chosen in a pop-up.
#include "platform/scene/ref.h"
#include "platform/scene/registry.h"

namespace ff {

class Image;

class TargetItem : public Component {
  public:
    Ref<Image> imageHolderForAnimatedSprite;

    static void describe(TypeInfo<TargetItem>& t);
};

}  // namespace ff

#pragma once
// The tank's visible water. The water bucket moves the top edge of the
// water rectangle (this node's parent) by a fifth at a time; this picture
// sits on the same floor and eases its height after it, so the level sinks
// and rises instead of jumping. It also shows whatever picture the bucket
// gives the rectangle (the fresh water), whose own image stays clear.
#include "platform/scene/registry.h"

namespace ff {

class WaterLevel : public Component {
  public:
    float speed = 250;  // canvas units per second

    static void describe(TypeInfo<WaterLevel>& t);

    void onStart() override;
    void onFrame() override;

  private:
    // Height and picture taken from the parent's rectangle.
    void follow(float height);
};

}  // namespace ff

#pragma once
// A trail behind a moving node: its world position is recorded every frame
// (step 7, after the animators) and each point goes away `time` seconds
// later. A front end draws points() as a ribbon of the given widths.
#include <deque>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace ff {

class Trail : public Component {
  public:
    // Scene fields.
    float startWidth = 0.1f;          // world units, at the newest point
    float endWidth = 0;               // at a point `time` old
    float time = 0.5f;                // seconds a point stays
    float minVertexDistance = 0.01f;  // world units the node must move for a new point
    Color color;

    struct Point {
        Vec2 position;  // world units
        float age;      // seconds
    };

    static void describe(TypeInfo<Trail>& t);

    const std::deque<Point>& points() const { return points_; }
    float widthAt(const Point& p) const;
    void clear() { points_.clear(); }

    // Engine side: ages the points by `seconds` and records the node.
    void record(float seconds);

    void onEnable() override;
    void onDisable() override;

  private:
    std::deque<Point> points_;  // oldest first
};

}  // namespace ff

#pragma once
// A 2D trigger area (a sensor): a box or a circle on its node. Contacts with
// other areas begin, stay (once per physics step for each overlapping pair)
// and end; each is delivered to the components of both nodes.
#include "platform/component.h"
#include "platform/math.h"
#include "platform/registry.h"

namespace ff {

class TriggerArea : public Component {
public:
    enum class Shape { Box, Circle };

    // Scene fields.
    int shape = 0;              // 0: box, 1: circle
    Vec2 size{1, 1};            // box size in the node's local units (ignored with useRect)
    Vec2 offset{0, 0};          // centre offset in local units
    float radius = 0.5f;        // circle radius in local units
    bool useRect = false;       // a UI node's area follows its rectangle

    static void describe(TypeInfo<TriggerArea>& t);

    // True if the world point lies inside the area as it is now.
    bool containsWorldPoint(Vec2 world) const;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace ff

#pragma once
// A 2D trigger area (a sensor): a box or a circle on its node, in the node's
// local units, so it moves, turns and scales with the node. Contacts with
// other areas begin, stay (once per physics step for each overlapping pair,
// the step of the begin included) and end; each is delivered to the enabled
// components of both nodes, with the other area. The TriggerWorld system
// keeps the areas and their contacts.
//
// Disabling an area, or deactivating or destroying its node, ends its
// contacts, and those ends are delivered too. Two areas on the same node
// never touch each other.
//
// Contacts are only made where one of the two areas listens for the other's
// layer, so that many areas that never care about each other (a tank full of
// fish) cost nothing per pair.
//
// A tool whose area sits on a small child part names itself as the area's
// `body`: the body's components hear the contacts too, as if the area were
// its own.
#include <array>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/field_codec.h"
#include "platform/scene/registry.h"

namespace ff {

class TriggerArea : public Component {
  public:
    enum class Shape { Box, Circle };

    // Scene fields.
    Shape shape = Shape::Box;  // "box" or "circle"
    Vec2 size{1, 1};           // box size in the node's local units (ignored with useRect)
    Vec2 offset{0, 0};         // centre offset in local units
    float radius = 0.5f;       // circle radius in local units
    bool useRect = false;      // a UI node's box follows its rectangle
    NodeRef body;              // an ancestor that also hears the contacts
    std::string layer = kDefaultLayer;
    std::vector<std::string> contactLayers;  // the layers this area listens for; empty: all

    static constexpr const char* kDefaultLayer = "Default";

    // Where the area lies in the world now: a placement (the node's world
    // origin and the angle of its x axis) and the shape relative to it, in
    // world units. Mirroring and uneven scales are in the shape; a circle
    // takes the larger of the two axis scales.
    struct Placement {
        Vec2 origin{0, 0};
        float angle = 0;  // radians
        bool circle = false;
        std::array<Vec2, 4> corners{};  // box, in order around it
        Vec2 centre{0, 0};              // circle
        float radius = 0;
        // Same shape, wherever it lies.
        bool sameShape(const Placement& o) const {
            return circle == o.circle && corners == o.corners && centre == o.centre &&
                   radius == o.radius;
        }
        // A box or circle with no area touches nothing.
        bool empty() const;
    };
    Placement placement() const;

    // True if the world point lies inside the area as it is now.
    bool containsWorldPoint(Vec2 world) const;

    static void describe(TypeInfo<TriggerArea>& t);

    ~TriggerArea() override;
    void onEnable() override;
    void onDisable() override;
};

template <>
struct FieldCodec<TriggerArea::Shape> {
    static void load(TriggerArea::Shape& out, const nlohmann::json& j, LoadContext& ctx);
};

}  // namespace ff

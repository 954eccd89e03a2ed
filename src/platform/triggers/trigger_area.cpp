/*
 * Works out where an area lies in the world and passes its life cycle on to TriggerWorld, which
 * keeps the contacts. placement() combines the node's world matrix with the scene fields, and the
 * trigger world builds its collision shapes from the result. containsWorldPoint() computes a fresh
 * placement on each call, so it needs no physics step and does not ask whether the area is
 * enabled.
 */
#include "platform/triggers/trigger_area.h"

#include <cmath>

#include "platform/scene/engine.h"
#include "platform/scene/named_enum.h"
#include "platform/scene/system_of.h"
#include "platform/triggers/trigger_world.h"

namespace ff {
namespace {

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// World units: thinner than this an area is a line or a point (and Box2D
// could not make a polygon of it).
constexpr float kMinExtent = 1e-4f;

}  // namespace

void TriggerArea::describe(TypeInfo<TriggerArea>& t) {
    t.field("shape", &TriggerArea::shape)
        .field("size", &TriggerArea::size)
        .field("offset", &TriggerArea::offset)
        .field("radius", &TriggerArea::radius)
        .field("useRect", &TriggerArea::useRect)
        .field("body", &TriggerArea::body)
        .field("layer", &TriggerArea::layer)
        .field("contactLayers", &TriggerArea::contactLayers);
}

void FieldCodec<TriggerArea::Shape>::load(TriggerArea::Shape& out, const nlohmann::json& j,
                                          LoadContext& ctx) {
    loadNamedEnum(out, j, ctx, std::array<std::string_view, 2>{"box", "circle"});
}

bool TriggerArea::Placement::empty() const {
    // Written as a negated comparison so that a NaN radius counts as empty too.
    if (circle) return !(radius > kMinExtent);
    Vec2 u = corners[1] - corners[0], v = corners[3] - corners[0];
    float lu = glm::length(u), lv = glm::length(v);
    if (!(lu > kMinExtent && lv > kMinExtent)) return true;
    // Two long sides can still lie almost on one line: u = (2, 0) and v = (2, 0.00001) give a
    // cross product of 0.00002, divided by 2 a height of 0.00001, so the box is empty.
    return !(std::abs(cross(u, v)) / std::max(lu, lv) > kMinExtent);  // its height
}

TriggerArea::Placement TriggerArea::placement() const {
    Placement p;
    Affine2 m = node()->worldMatrix();
    p.origin = {m.tx, m.ty};
    float xLength = std::hypot(m.a, m.b);
    float cs = 1, sn = 0;
    // A node scaled to zero along x has no direction to take; it keeps angle 0 and avoids a
    // division by zero.
    if (xLength > 0) {
        cs = m.a / xLength;
        sn = m.b / xLength;
        p.angle = std::atan2(m.b, m.a);
    }
    // A local vector, in world units, in the frame turned with the node.
    auto toBody = [&](Vec2 local) {
        // Scale and mirroring stay in the result, only the turn is taken out. With scale 2 and a
        // quarter turn, local (1, 0) becomes (0, 2) in the world and (2, 0) here.
        Vec2 w = m.applyVector(local);
        return Vec2{cs * w.x + sn * w.y, -sn * w.x + cs * w.y};
    };
    Vec2 centre = offset;
    Vec2 extent = size;
    if (useRect && node()->hasRect()) {
        extent = node()->rectSize();
        centre += node()->rectMin() + extent * 0.5f;
    }
    if (shape == Shape::Circle) {
        p.circle = true;
        p.centre = toBody(centre);
        p.radius = radius * std::max(xLength, std::hypot(m.c, m.d));
        return p;
    }
    Vec2 h = extent * 0.5f;
    p.corners = {toBody(centre + Vec2{-h.x, -h.y}), toBody(centre + Vec2{h.x, -h.y}),
                 toBody(centre + Vec2{h.x, h.y}), toBody(centre + Vec2{-h.x, h.y})};
    return p;
}

bool TriggerArea::containsWorldPoint(Vec2 world) const {
    Placement p = placement();
    if (p.empty()) return false;
    Vec2 d = world - p.origin;
    float cs = std::cos(p.angle), sn = std::sin(p.angle);
    Vec2 local{cs * d.x + sn * d.y, -sn * d.x + cs * d.y};
    if (p.circle) return glm::length(local - p.centre) <= p.radius;
    // Inside a convex quad: on the same side of every edge (either winding,
    // since a mirrored node turns the corners the other way).
    bool anyLeft = false, anyRight = false;
    for (std::size_t i = 0; i < 4; ++i) {
        float side = cross(p.corners[(i + 1) % 4] - p.corners[i], local - p.corners[i]);
        anyLeft |= side > 0;
        anyRight |= side < 0;
    }
    // A point on an edge gives 0 and sets neither flag, so the border counts as inside, as it does
    // for the circle.
    return !(anyLeft && anyRight);
}

TriggerArea::~TriggerArea() {
    if (!Engine::exists()) return;
    if (auto* world = Engine::current().system<TriggerWorld>()) world->forget(*this);
}

void TriggerArea::onEnable() {
    if (auto* world = systemOf<TriggerWorld>(Engine::current())) world->add(*this);
}

void TriggerArea::onDisable() {
    if (auto* world = systemOf<TriggerWorld>(Engine::current())) world->remove(*this);
}

}  // namespace ff

#include "platform/trigger_world.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "platform/log.h"
#include "platform/node.h"

namespace ff {
namespace {

// Box2D works in its own units; scaling the world up keeps its fixed
// tolerances (vertex welding, broad-phase margins) far below anything a
// player could see.
constexpr float kBoxUnitsPerWorldUnit = 100;

// Applies to lengths and positions alike, (0.5, 2) becoming (50, 200); angles go to Box2D
// unscaled.
b2Vec2 toBox(Vec2 v) {
    return {v.x * kBoxUnitsPerWorldUnit, v.y * kBoxUnitsPerWorldUnit};
}

}  // namespace

// Box2D asks before it makes a contact; refusing pairs that nobody listens
// for keeps both its contact lists and our deliveries to the pairs that matter.
class TriggerWorld::LayerFilter : public b2ContactFilter {
  public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const Entry& ea = entryOf(a);
        const Entry& eb = entryOf(b);
        return (ea.listens & eb.layer) != 0 || (eb.listens & ea.layer) != 0;
    }

  private:
    static const Entry& entryOf(b2Fixture* f) {
        return *reinterpret_cast<const Entry*>(f->GetBody()->GetUserData().pointer);
    }
};

TriggerWorld::TriggerWorld()
    : filter_(std::make_unique<LayerFilter>()), world_(std::make_unique<b2World>(b2Vec2(0, 0))) {
    world_->SetContactFilter(filter_.get());
}

// Hands out bits in the order names are first seen. The 65th distinct name gets bit 63, which the
// 64th already holds.
std::uint64_t TriggerWorld::layerBit(const std::string& name) {
    constexpr std::size_t kLayers = 64;
    auto it = layerBits_.find(name);
    if (it != layerBits_.end()) return it->second;
    if (layerBits_.size() == kLayers) {
        Log::warning("Too many trigger layers; '" + name + "' shares the last one");
        return std::uint64_t{1} << (kLayers - 1);
    }
    // The right side of an assignment is evaluated first, so size() does not yet count the new
    // name: with two names known, the third gets 1 << 2 = 4.
    return layerBits_[name] = std::uint64_t{1} << layerBits_.size();
}

TriggerWorld::~TriggerWorld() = default;

void TriggerWorld::add(TriggerArea& area) {
    auto [it, fresh] = entries_.try_emplace(&area);
    if (!fresh) return;
    Entry& e = it->second;
    e.area = &area;
    e.id = nextId_++;
    e.layer = layerBit(area.layer);
    e.listens = area.contactLayers.empty() ? ~std::uint64_t{0} : 0;
    for (const std::string& name : area.contactLayers) e.listens |= layerBit(name);
    b2BodyDef def;
    // Box2D pairs no two bodies of which neither is dynamic, so every sensor
    // is a dynamic body; nothing moves it but follow().
    def.type = b2_dynamicBody;
    def.gravityScale = 0;
    def.allowSleep = false;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&e);
    e.body = world_->CreateBody(&def);
    follow(e);
}

void TriggerWorld::remove(TriggerArea& area) {
    auto it = entries_.find(&area);
    if (it == entries_.end()) return;
    endContactsOf(area);
    world_->DestroyBody(it->second.body);
    entries_.erase(it);
    deliverAll();
}

void TriggerWorld::forget(TriggerArea& area) {
    auto it = entries_.find(&area);
    if (it == entries_.end()) return;
    for (Pair& p : pairs_)
        if (p.a == &area || p.b == &area) p.live = false;
    for (Delivery& d : queue_)
        if (d.a == &area || d.b == &area) d.a = d.b = nullptr;
    if (delivering_)
        destroyed_.push_back(&area);
    else
        std::erase_if(pairs_, [](const Pair& p) { return !p.live; });
    world_->DestroyBody(it->second.body);
    entries_.erase(it);
}

void TriggerWorld::nodeDeactivated(Engine&, Node& node) {
    for (TriggerArea* area : node.getAll<TriggerArea>()) remove(*area);
}

// The binary search works because pairs_ stays sorted: marking a pair dead moves nothing, and
// erasing keeps the order. A live pair counts even while its begin is still queued.
const TriggerWorld::Pair* TriggerWorld::findPair(const TriggerArea& a, const TriggerArea& b) const {
    auto ea = entries_.find(&a), eb = entries_.find(&b);
    if (ea == entries_.end() || eb == entries_.end()) return nullptr;
    Pair probe{std::minmax(ea->second.id, eb->second.id), nullptr, nullptr};
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), probe);
    return it != pairs_.end() && it->key == probe.key && it->live ? &*it : nullptr;
}

bool TriggerWorld::touching(const TriggerArea& a, const TriggerArea& b) const {
    return findPair(a, b) != nullptr;
}

std::size_t TriggerWorld::contactCount() const {
    return static_cast<std::size_t>(
        std::count_if(pairs_.begin(), pairs_.end(), [](const Pair& p) { return p.live; }));
}

void TriggerWorld::follow(Entry& e) {
    TriggerArea::Placement p = e.area->placement();
    if (p.origin != e.placed.origin || p.angle != e.placed.angle || !e.hasFixture)
        e.body->SetTransform(toBox(p.origin), p.angle);
    bool reshape = !e.hasFixture || !p.sameShape(e.placed);
    e.placed = p;
    if (reshape) rebuildFixture(e);
}

void TriggerWorld::rebuildFixture(Entry& e) {
    if (b2Fixture* old = e.body->GetFixtureList()) e.body->DestroyFixture(old);
    e.hasFixture = true;
    const TriggerArea::Placement& p = e.placed;
    if (p.empty()) return;
    b2FixtureDef def;
    def.isSensor = true;
    b2CircleShape circle;
    b2PolygonShape box;
    if (p.circle) {
        circle.m_p = toBox(p.centre);
        circle.m_radius = p.radius * kBoxUnitsPerWorldUnit;
        def.shape = &circle;
    } else {
        b2Vec2 corners[4];
        for (int i = 0; i < 4; ++i) corners[i] = toBox(p.corners[static_cast<std::size_t>(i)]);
        box.Set(corners, 4);
        // Sensors only test overlap: no skin, so edges meet exactly.
        box.m_radius = 0;
        def.shape = &box;
    }
    e.body->CreateFixture(&def);
}

void TriggerWorld::physicsStep(Engine&) {
    for (auto& [area, entry] : entries_) follow(entry);
    // A zero step only finds and updates contacts: nothing here moves by itself.
    world_->Step(0.0f, 0, 0);

    touchingNow_.clear();
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        auto* ea = reinterpret_cast<Entry*>(c->GetFixtureA()->GetBody()->GetUserData().pointer);
        auto* eb = reinterpret_cast<Entry*>(c->GetFixtureB()->GetBody()->GetUserData().pointer);
        if (ea->area->node() == eb->area->node()) continue;
        if (ea->id > eb->id) std::swap(ea, eb);
        touchingNow_.push_back({{ea->id, eb->id}, ea->area, eb->area});
    }
    std::sort(touchingNow_.begin(), touchingNow_.end());
    // Walk the old and the new pairs together: gone ones end, kept ones
    // keep their begun flag, new ones begin.
    std::vector<std::size_t> begins;
    auto old = pairs_.begin();
    for (std::size_t i = 0; i < touchingNow_.size(); ++i) {
        Pair& now = touchingNow_[i];
        for (; old != pairs_.end() && *old < now; ++old)
            if (old->begun) queue_.push_back({Kind::End, 0, old->a, old->b});
        if (old != pairs_.end() && old->key == now.key)
            now.begun = (old++)->begun;
        else
            begins.push_back(i);
    }
    for (; old != pairs_.end(); ++old)
        if (old->begun) queue_.push_back({Kind::End, 0, old->a, old->b});
    for (std::size_t i : begins) queue_.push_back({Kind::Begin, i, nullptr, nullptr});
    for (std::size_t i = 0; i < touchingNow_.size(); ++i)
        queue_.push_back({Kind::Stay, i, nullptr, nullptr});
    std::swap(pairs_, touchingNow_);
    deliverAll();
}

// Only queues the ends; the caller starts the delivery. A pair whose begin is still waiting dies
// silently, and deliver then drops that begin.
void TriggerWorld::endContactsOf(TriggerArea& area) {
    for (Pair& p : pairs_) {
        if (!p.live || (p.a != &area && p.b != &area)) continue;
        if (p.begun) queue_.push_back({Kind::End, 0, p.a, p.b});
        p.live = false;
    }
}

void TriggerWorld::deliverAll() {
    if (delivering_) return;  // the running pass takes up what was added
    delivering_ = true;
    // Index loop: deliveries may queue more.
    for (std::size_t i = 0; i < queue_.size(); ++i) deliver(queue_[i]);
    queue_.clear();
    destroyed_.clear();
    std::erase_if(pairs_, [](const Pair& p) { return !p.live; });
    delivering_ = false;
}

void TriggerWorld::deliver(const Delivery& queued) {
    Delivery d = queued;  // the queue may grow while this runs
    if (d.kind != Kind::End) {
        Pair& p = pairs_[d.pair];
        if (!p.live) return;  // ended by an earlier delivery
        // Set before the calls, so a callback that disables an area during its own begin still
        // gets the matching end.
        if (d.kind == Kind::Begin) p.begun = true;
        if (!p.begun) return;
        d.a = p.a;
        d.b = p.b;
    }
    if (!d.a || !d.b) return;  // an area was destroyed
    // Like onPhysicsStep, contacts wait for a component's start. Ends also
    // reach the components of a node that has just been deactivated.
    auto wants = [&](const Component& c) {
        return c.started() && (d.kind == Kind::End ? c.enabled() : c.isActiveAndEnabled());
    };
    auto sendTo = [&](Node* node, TriggerArea& self, TriggerArea& other) {
        // The size is read again on each turn, since a callback may change the node's components.
        for (std::size_t i = 0; i < node->components().size(); ++i) {
            Component& c = *node->components()[i];
            if (!wants(c)) continue;
            switch (d.kind) {
                case Kind::Begin:
                    c.onContactBegin(other);
                    break;
                case Kind::Stay:
                    c.onContactStay(other);
                    break;
                case Kind::End:
                    c.onContactEnd(other);
                    break;
            }
            if (wasDestroyed(&self) || wasDestroyed(&other)) return false;  // its node is gone
        }
        return true;
    };
    auto send = [&](TriggerArea& self, TriggerArea& other) {
        // Read before any callback, because self may be destroyed by one. A body that is the
        // area's own node is skipped, or its components would hear the contact twice.
        Node* body = self.body;
        if (!sendTo(self.node(), self, other) || !body || body == self.node()) return;
        sendTo(body, self, other);
    };
    // Both sides hear of a contact even if the first side's calls end it;
    // only a destroyed area stops the delivery.
    send(*d.a, *d.b);
    if (wasDestroyed(d.a) || wasDestroyed(d.b)) return;
    send(*d.b, *d.a);
}

// Compares addresses only, so it can be asked about an area that no longer exists.
bool TriggerWorld::wasDestroyed(const TriggerArea* area) const {
    return std::find(destroyed_.begin(), destroyed_.end(), area) != destroyed_.end();
}

}  // namespace ff

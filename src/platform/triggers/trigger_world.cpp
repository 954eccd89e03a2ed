/*
 * Keeps an entry for each registered area and turns changes in overlap into contact callbacks. A
 * physics step moves all entries to their nodes, lets a Finder collect the overlapping pairs,
 * compares these with the pairs of the step before and queues the differences. remove() puts its
 * ends into the same queue, and deliverAll() empties it for both. Queued begins and stays refer to
 * pairs_ by index, so nothing may reorder or shrink that list while a delivery pass runs.
 */
#include "platform/triggers/trigger_world.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/node.h"

namespace ff {
namespace {

// Box2D works in its own units; scaling the world up keeps its fixed
// tolerances (vertex welding, broad-phase margins) far below anything a
// player could see.
constexpr float kBoxUnitsPerWorldUnit = 100;

b2Vec2 toBox(Vec2 v) {
    return {v.x * kBoxUnitsPerWorldUnit, v.y * kBoxUnitsPerWorldUnit};
}

}  // namespace

// Gathers the overlaps of one area in one layer's tree.
class TriggerWorld::Finder {
  public:
    Finder(const Entry& self, std::vector<Pair>& out) : self_(self), out_(out) {}
    void search(const b2DynamicTree& tree) {
        tree_ = &tree;
        tree.Query(this, self_.bounds);
    }
    // Box2D's name for the tree's callback; true goes on searching.
    bool QueryCallback(int proxy) {
        const Entry& other = *static_cast<const Entry*>(tree_->GetUserData(proxy));
        if (&other == &self_ || other.area->node() == self_.area->node()) return true;
        // Each listening for the other: the pair is found from both; keep one.
        if ((other.listens & self_.layer) != 0 && other.id < self_.id) return true;
        // The tree compares only bounding boxes, which it also keeps slightly enlarged, so the
        // true shapes decide here.
        if (!b2TestOverlap(self_.shape, 0, other.shape, 0, self_.xf, other.xf)) return true;
        const Entry* a = &self_;
        const Entry* b = &other;
        if (a->id > b->id) std::swap(a, b);
        out_.push_back({{a->id, b->id}, a->area, b->area});
        return true;
    }

  private:
    const Entry& self_;
    std::vector<Pair>& out_;
    const b2DynamicTree* tree_ = nullptr;
};

TriggerWorld::TriggerWorld() = default;

TriggerWorld::~TriggerWorld() = default;

// Hands out bits in the order names first appear: the first name gets 1, the third 4. Names past
// the 64th are not stored, so each lookup of one logs the warning again.
std::uint64_t TriggerWorld::layerBit(const std::string& name) {
    constexpr std::size_t kLayers = 64;
    auto it = layerBits_.find(name);
    if (it != layerBits_.end()) return it->second;
    if (layerBits_.size() == kLayers) {
        Log::warning("Too many trigger layers; '" + name + "' shares the last one");
        return std::uint64_t{1} << (kLayers - 1);
    }
    // The size is read before the new key is inserted, as the right side of an assignment is
    // evaluated first; the first name therefore gets bit 0.
    return layerBits_[name] = std::uint64_t{1} << layerBits_.size();
}

void TriggerWorld::add(TriggerArea& area) {
    auto [it, fresh] = entries_.try_emplace(&area);
    if (!fresh) return;
    Entry& e = it->second;
    e.area = &area;
    // Ids count upwards, so pairs sort by the order in which areas were added and not by their
    // addresses. An area that is enabled again gets a new id.
    e.id = nextId_++;
    // Layers are read only here: a change to layer or contactLayers takes effect when the area is
    // next removed and added.
    e.layer = layerBit(area.layer);
    e.listens = area.contactLayers.empty() ? ~std::uint64_t{0} : 0;
    for (const std::string& name : area.contactLayers) e.listens |= layerBit(name);
    // Puts the area into its tree at once, but its contacts are only looked for in the next
    // physics step.
    follow(e);
}

void TriggerWorld::remove(TriggerArea& area) {
    auto it = entries_.find(&area);
    if (it == entries_.end()) return;
    // The ends are queued while the pairs still name the area, and the proxy goes before the entry
    // it points to. During a running pass deliverAll() returns at once and that pass makes the
    // deliveries.
    endContactsOf(area);
    leaveTree(it->second);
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
    leaveTree(it->second);
    entries_.erase(it);
}

void TriggerWorld::nodeDeactivated(Engine&, Node& node) {
    for (TriggerArea* area : node.getAll<TriggerArea>()) remove(*area);
}

const TriggerWorld::Pair* TriggerWorld::findPair(const TriggerArea& a, const TriggerArea& b) const {
    auto ea = entries_.find(&a), eb = entries_.find(&b);
    if (ea == entries_.end() || eb == entries_.end()) return nullptr;
    // Puts the ids in the order used by the keys, so the arguments may come either way round: ids
    // 7 and 3 look up (3, 7). The binary search relies on pairs_ being sorted.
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
    // Compared exactly: a rounding difference costs only a needless update, while a resting area
    // leaves its shape and tree alone. An area that only moves or turns keeps its shape, since the
    // corners are relative to the placement.
    const bool moved = !e.placedOnce || p.origin != e.placed.origin || p.angle != e.placed.angle;
    const bool reshape = !e.placedOnce || !p.sameShape(e.placed);
    e.placed = p;
    e.placedOnce = true;
    if (reshape) rebuildShape(e);
    if (!moved && !reshape) return;
    e.xf.Set(toBox(p.origin), p.angle);
    // An area that has shrunk to nothing leaves its tree, so searches cannot find it; it gets a
    // new proxy once it has a shape again.
    if (!e.shape) {
        leaveTree(e);
        return;
    }
    e.shape->ComputeAABB(&e.bounds, e.xf, 0);
    b2DynamicTree& tree = trees_[e.layer];
    if (e.proxy < 0)
        e.proxy = tree.CreateProxy(e.bounds, &e);
    else
        tree.MoveProxy(e.proxy, e.bounds, b2Vec2_zero);
}

void TriggerWorld::leaveTree(Entry& e) {
    if (e.proxy < 0) return;
    trees_[e.layer].DestroyProxy(e.proxy);
    e.proxy = -1;
}

void TriggerWorld::rebuildShape(Entry& e) {
    // The pointer refers to a member of the same entry, so an Entry must not be copied or moved
    // once it has a shape.
    e.shape = nullptr;
    const TriggerArea::Placement& p = e.placed;
    if (p.empty()) return;
    if (p.circle) {
        e.circle.m_p = toBox(p.centre);
        e.circle.m_radius = p.radius * kBoxUnitsPerWorldUnit;
        e.shape = &e.circle;
        return;
    }
    b2Vec2 corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = toBox(p.corners[static_cast<std::size_t>(i)]);
    // Set builds the convex hull itself, so the reversed corner order of a mirrored node does no
    // harm.
    e.box.Set(corners, 4);
    // Only overlap is tested: no skin, so edges meet exactly.
    e.box.m_radius = 0;
    e.shape = &e.box;
}

void TriggerWorld::physicsStep(Engine&) {
    // All areas move before any search, so that no pair is tested with one area at its old place.
    for (auto& [area, entry] : entries_) follow(entry);
    touchingNow_.clear();
    for (auto& [area, entry] : entries_) {
        if (!entry.shape) continue;
        Finder finder(entry, touchingNow_);
        for (auto& [layer, tree] : trees_)
            if ((entry.listens & layer) != 0) finder.search(tree);
    }
    // The entries come out of a hash map in no fixed order, while the merge below and findPair()
    // need the pairs sorted by key.
    std::sort(touchingNow_.begin(), touchingNow_.end());
    // Walk the old and the new pairs together: gone ones end, kept ones
    // keep their begun flag, new ones begin.
    std::vector<std::size_t> begins;
    auto old = pairs_.begin();
    for (std::size_t i = 0; i < touchingNow_.size(); ++i) {
        Pair& now = touchingNow_[i];
        // With old keys (1,2), (1,4) and new keys (1,2), (2,3), the first pair is kept, (1,4) is
        // passed over and ends, and (2,3) begins.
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
    // The queued indices were counted in touchingNow_, so it must become pairs_ before anything is
    // delivered.
    std::swap(pairs_, touchingNow_);
    deliverAll();
}

void TriggerWorld::endContactsOf(TriggerArea& area) {
    for (Pair& p : pairs_) {
        if (!p.live || (p.a != &area && p.b != &area)) continue;
        // A contact whose begin is still waiting in the queue ends silently; clearing live makes
        // deliver() skip that begin and its stay.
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
        // Set before the callbacks run, so that an area disabled in its own begin still gets the
        // matching end.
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
        // The size is read anew each round, because a callback may add components.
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
        Node* body = self.body;
        // A body that is the area's own node is skipped, or its components would hear the contact
        // twice.
        if (!sendTo(self.node(), self, other) || !body || body == self.node()) return;
        sendTo(body, self, other);
    };
    // Both sides hear of a contact even if the first side's calls end it;
    // only a destroyed area stops the delivery.
    send(*d.a, *d.b);
    if (wasDestroyed(d.a) || wasDestroyed(d.b)) return;
    send(*d.b, *d.a);
}

bool TriggerWorld::wasDestroyed(const TriggerArea* area) const {
    return std::find(destroyed_.begin(), destroyed_.end(), area) != destroyed_.end();
}

}  // namespace ff

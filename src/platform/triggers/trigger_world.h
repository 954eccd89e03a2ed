#pragma once
// The trigger areas of the running engine and their contacts. Each layer's
// areas are kept in a Box2D bounding-volume tree; at every physics step
// (frame step 3, after onPhysicsStep) each enabled area's shape is put where
// its node now is, each area looks for overlaps only in the trees of the
// layers it listens for (so the cost follows the pairs that matter, not the
// square of the areas), and the changes are delivered in this order: ends,
// then begins, then one stay for every overlapping pair. Ends come first so
// that an area moving from one area onto another leaves the old one before
// it meets the new one.
//
// Deliveries are collected first and made afterwards, one at a time: a
// callback may disable areas, deactivate or destroy nodes, or enable new
// areas. Once an area is disabled its contacts get no further begins or
// stays (both sides still hear the one under way), and their ends are
// delivered after the call that disabled it returns. Outside a physics
// step, disabling an area or deactivating its node delivers its ends at
// once. An end is only delivered for a contact whose begin was delivered,
// and, as with onPhysicsStep, only to components that have started.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>

#include "platform/scene/engine.h"
#include "platform/triggers/trigger_area.h"

namespace ff {

class TriggerWorld : public EngineSystem {
  public:
    TriggerWorld();
    ~TriggerWorld() override;

    void physicsStep(Engine& engine) override;
    void nodeDeactivated(Engine& engine, Node& node) override;

    // Called by TriggerArea when it is enabled on an active node / disabled
    // or its node deactivated (ends its contacts) / destroyed.
    void add(TriggerArea& area);
    void remove(TriggerArea& area);
    void forget(TriggerArea& area);

    // The areas touching now, as of the last physics step.
    bool touching(const TriggerArea& a, const TriggerArea& b) const;
    std::size_t contactCount() const;

  private:
    enum class Kind { Begin, Stay, End };
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;  // area ids, lower first
    struct Entry {
        TriggerArea* area;
        std::uint64_t id;
        TriggerArea::Placement placed;
        bool placedOnce = false;
        std::uint64_t layer = 0;    // one bit
        std::uint64_t listens = 0;  // the layers it wants contacts with
        b2Transform xf;
        b2PolygonShape box;
        b2CircleShape circle;
        const b2Shape* shape = nullptr;  // nullptr: an empty area, in no tree
        b2AABB bounds;
        int proxy = -1;  // in the tree of its layer
    };
    struct Pair {
        PairKey key;
        TriggerArea* a;  // the area with the lower id
        TriggerArea* b;
        bool begun = false;  // its begin has been delivered
        bool live = true;    // false once ended; dropped after the deliveries
        bool operator<(const Pair& o) const { return key < o.key; }
    };
    struct Delivery {
        Kind kind;
        std::size_t pair;  // begins and stays: index in pairs_
        TriggerArea* a;    // ends: the pair has gone by then
        TriggerArea* b;
    };

    class Finder;
    std::uint64_t layerBit(const std::string& name);
    void follow(Entry& entry);
    void rebuildShape(Entry& entry);
    void leaveTree(Entry& entry);
    void endContactsOf(TriggerArea& area);
    void deliverAll();
    void deliver(const Delivery& d);
    const Pair* findPair(const TriggerArea& a, const TriggerArea& b) const;
    bool wasDestroyed(const TriggerArea* area) const;

    std::unordered_map<std::string, std::uint64_t> layerBits_;
    std::unordered_map<std::uint64_t, b2DynamicTree> trees_;  // by layer bit
    // Node-based, so an Entry stays put: its tree proxy points back at it.
    std::unordered_map<const TriggerArea*, Entry> entries_;
    // Sorted by key. Indices hold during a delivery pass: pairs are only
    // marked dead then, and dropped when it is over.
    std::vector<Pair> pairs_;
    std::vector<Pair> touchingNow_;  // reused by every step
    std::vector<Delivery> queue_;
    std::vector<const TriggerArea*> destroyed_;  // during the running deliveries
    bool delivering_ = false;
    std::uint64_t nextId_ = 1;
};

}  // namespace ff

/*
 * Keeps the node tree: ownership, lookup by path, active state, and positions in local and world
 * space. A parent owns its children and the engine owns the roots, so moving a node hands its
 * unique_ptr from one owner to the other. World values are worked out on request by walking up the
 * parents; nothing is cached, so nothing needs refreshing after a move. Changes of active state
 * are passed to the engine, and activeInHierarchy_ is written here only by
 * refreshActiveInHierarchy.
 */
#include "platform/scene/node.h"

#include <cassert>
#include <cmath>

#include "platform/scene/component.h"
#include "platform/scene/engine.h"

namespace ff {
namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// Splits off the part before the first slash: "A/B/C" returns "A" and leaves "B/C" in rest.
// Without a slash, rest becomes empty, which ends the loop in find.
std::string_view firstSegment(std::string_view path, std::string_view& rest) {
    std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) {
        rest = {};
        return path;
    }
    rest = path.substr(slash + 1);
    return path.substr(0, slash);
}

}  // namespace

// The product applies `o` first and then this matrix, so a parent's matrix belongs on the left.
Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2 Affine2::inverse() const {
    float det = determinant();
    // A matrix with a zero scale has no inverse; the default Affine2 is returned instead of
    // dividing by zero.
    if (det == 0.0f) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Node::Node(std::string name) : name_(std::move(name)) {}
Node::~Node() = default;

Node* Node::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

// Each index picks a child one level further down: {0, 2} is the third child of the first child.
// An empty list gives this node itself, unlike find.
Node* Node::descendant(std::span<const std::size_t> indexes) const {
    const Node* n = this;
    for (std::size_t i : indexes)
        if (!(n = n->child(i))) return nullptr;
    return const_cast<Node*>(n);
}

Node* Node::child(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// Empty and "." segments stay on the current node, so "A//B" and "A/./B" equal "A/B". Each step
// takes the first child of that name and never goes back to try a later one with the same name. A
// path that ends on the starting node gives nullptr.
Node* Node::find(std::string_view path) const {
    const Node* n = this;
    while (!path.empty() && n) {
        std::string_view rest;
        std::string_view seg = firstSegment(path, rest);
        n = seg.empty() || seg == "." ? n : n->child(seg);
        path = rest;
    }
    return const_cast<Node*>(n == this ? nullptr : n);
}

std::string Node::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

int Node::siblingIndex() const {
    if (!parent_) return Engine::exists() ? Engine::current().rootIndex(*this) : 0;
    for (std::size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return static_cast<int>(i);
    return 0;
}

// `index` is the final position, counted after the node has been taken out: in A B C D, moving A
// to 2 gives B C A D. Values out of range are clamped, and roots are left alone because the engine
// holds their order.
void Node::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& v = parent_->children_;
    int from = siblingIndex();
    if (index < 0) index = 0;
    if (index >= static_cast<int>(v.size())) index = static_cast<int>(v.size()) - 1;
    if (from == index) return;
    std::unique_ptr<Node> self = std::move(v[from]);
    v.erase(v.begin() + from);
    v.insert(v.begin() + index, std::move(self));
}

void Node::setAsLastSibling() {
    if (parent_) {
        setSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
    } else if (Engine::exists()) {
        Engine::current().moveRootToEnd(*this);
    }
}

// A node counts as its own descendant, which lets setParent refuse both itself and its subtree
// with one test.
bool Node::isDescendantOf(const Node* other) const {
    for (const Node* n = this; n; n = n->parent_)
        if (n == other) return true;
    return false;
}

// Passes ownership to the caller: dropping the result deletes the node and its subtree. The active
// state is not touched, so setParent can compare it before and after the move.
std::unique_ptr<Node> Node::detach() {
    if (!parent_) {
        return Engine::exists() ? Engine::current().releaseRoot(*this) : nullptr;
    }
    auto& v = parent_->children_;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it->get() == this) {
            std::unique_ptr<Node> self = std::move(*it);
            v.erase(it);
            parent_ = nullptr;
            return self;
        }
    }
    return nullptr;
}

// Only links the node in; telling the engine about activation is left to the caller. A negative or
// too large index appends.
void Node::attach(std::unique_ptr<Node> child, int index) {
    child->parent_ = this;
    if (index < 0 || index >= static_cast<int>(children_.size()))
        children_.push_back(std::move(child));
    else
        children_.insert(children_.begin() + index, std::move(child));
}

Node* Node::createChild(std::string name) {
    auto n = std::make_unique<Node>(std::move(name));
    Node* raw = n.get();
    attach(std::move(n));
    // Must come after attach, so that the engine finds the node already in its place in the tree.
    if (activeInHierarchy_ && Engine::exists()) Engine::current().nodeBecameActive(*raw);
    return raw;
}

// With keepWorld the local rotation, scale and position are recomputed to fit the new parent;
// without it they stay as they are and the node may jump on screen.
void Node::setParent(Node* newParent, bool keepWorld) {
    if (newParent == parent_ || (newParent && newParent->isDescendantOf(this))) return;
    // World values have to be read before detach, while the old parents still count.
    Affine2 world = worldMatrix();
    float wz = worldZ();
    float oldScaleX = scale_.x;
    bool wasActive = activeInHierarchy_;

    std::unique_ptr<Node> self = detach();
    if (!self) return;
    if (newParent)
        newParent->attach(std::move(self));
    else if (Engine::exists())
        Engine::current().takeRoot(std::move(self));

    if (keepWorld) {
        Affine2 parentWorld = parent_ ? parent_->worldMatrix() : Affine2{};
        Affine2 local = parentWorld.inverse() * world;
        // Undo the projection of x/y rotations before decomposing.
        float cx = std::cos(euler_.x * kDegToRad), cy = std::cos(euler_.y * kDegToRad);
        float sx = std::sqrt(local.a * local.a + local.b * local.b);
        float rot;
        // The matrix alone cannot tell a mirrored x axis from a half turn. With a = -1, b = 0, d =
        // 1, a node that had a negative x scale gets rotation 0 and scale (-1, 1), not 180 degrees
        // and (1, -1).
        if (oldScaleX < 0) {  // keep a mirrored node mirrored on x
            sx = -sx;
            rot = std::atan2(-local.b, -local.a);
        } else {
            rot = std::atan2(local.b, local.a);
        }
        // The determinant is the product of both axis scales, so dividing by sx gives sy with its
        // sign: 6 / 2 = 3.
        float sy = sx != 0.0f ? local.determinant() / sx : scale_.y;
        euler_.z = rot / kDegToRad;
        // localMatrix multiplies the scales by these cosines again, so they are divided out here.
        scale_.x = cy != 0.0f ? sx / cy : sx;
        scale_.y = cx != 0.0f ? sy / cx : sy;
        float parentZ = parent_ ? parent_->worldZ() : 0.0f;
        // Done last and through the setter, because a rect's anchor offset depends on the new
        // parent.
        setLocalPosition({local.tx, local.ty, wz - parentZ});
    }

    bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    bool nowActive = activeSelf_ && parentActive;
    // A move between two active parents causes no disable and enable, since the state is the same
    // on both sides.
    if (Engine::exists() && nowActive != wasActive) {
        if (nowActive)
            Engine::current().nodeBecameActive(*this);
        else
            Engine::current().nodeBecameInactive(*this);
    }
}

// Under an inactive parent only the node's own flag changes, and it takes effect when the parent
// becomes active. A node without a parent must be one of the engine's roots to become active.
void Node::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    bool parentActive =
        parent_ ? parent_->activeInHierarchy_ : Engine::exists() && Engine::current().isRoot(*this);
    bool now = active && parentActive;
    if (now == activeInHierarchy_ || !Engine::exists()) return;
    if (now)
        Engine::current().nodeBecameActive(*this);
    else
        Engine::current().nodeBecameInactive(*this);
}

// Updates this node alone. For a subtree, parents must be refreshed before their children, as each
// result is the next level's parentActive.
void Node::refreshActiveInHierarchy(bool parentActive) {
    activeInHierarchy_ = activeSelf_ && parentActive;
}

// As a root the node no longer belongs to a parent whose deletion would take it along.
void Node::keepAlive() {
    if (parent_) setParent(nullptr, true);
    keepAlive_ = true;
}

// Only marks and queues the node; the engine removes it at the end of the frame, so pointers to it
// hold until then. The flag keeps a second call from queueing it twice.
void Node::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (Engine::exists()) Engine::current().queueDestroy(*this);
}

// The component is linked to its node and stored before the engine hears of it. On an inactive
// node the engine is not told here.
Component* Node::addComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->attachTo(this);
    components_.push_back(std::move(component));
    if (activeInHierarchy_ && Engine::exists()) Engine::current().componentAdded(*raw);
    return raw;
}

Vec2 Node::parentRectSize() const {
    return parent_ && parent_->hasRect_ ? parent_->rectSize() : Vec2{0, 0};
}
Vec2 Node::parentPivot() const {
    return parent_ && parent_->hasRect_ ? parent_->rect_.pivot : Vec2{0.5f, 0.5f};
}

// Distance from the parent's pivot to this node's anchor point. In a 200 by 100 parent with its
// pivot at the centre, anchors at (1, 1) give (100, 50). Between differing anchors, the node's own
// pivot picks the point.
Vec2 Node::anchorOffset() const {
    Vec2 anchor = rect_.anchorMin + (rect_.anchorMax - rect_.anchorMin) * rect_.pivot;
    Vec2 fromPivot = anchor - parentPivot();
    // Anchored at the parent's pivot (the usual centred layout) the parent's
    // size does not count: skip its walk up the tree, which swimming fish
    // would otherwise pay several times a frame.
    if (fromPivot == Vec2{0, 0}) return {0, 0};
    return parentRectSize() * fromPivot;
}

Vec2 Node::rectSize() const {
    if (!hasRect_) return {0, 0};
    return rect_.size(parentRectSize());
}

// For a rect, x and y are derived from the anchors and only z comes from position_.
Vec3 Node::localPosition() const {
    if (!hasRect_) return position_;
    Vec2 p = anchorOffset() + rect_.anchoredPosition;
    return {p.x, p.y, position_.z};
}

void Node::setLocalPosition(Vec3 p) {
    if (!hasRect_) {
        position_ = p;
        return;
    }
    // The inverse of localPosition: with an anchor offset of 100, setting x to 80 stores -20.
    rect_.anchoredPosition = Vec2{p.x, p.y} - anchorOffset();
    position_.z = p.z;
}

// Scales first, then rotates about z, then moves. A y rotation of 60 degrees halves the x axis, as
// its cosine is 0.5.
Affine2 Node::localMatrix() const {
    float rad = euler_.z * kDegToRad;
    float cs = std::cos(rad), sn = std::sin(rad);
    // Rotations about x and y project the plane: they shorten (or mirror) the axes.
    float sx = scale_.x, sy = scale_.y;
    if (euler_.y != 0.0f) sx *= std::cos(euler_.y * kDegToRad);
    if (euler_.x != 0.0f) sy *= std::cos(euler_.x * kDegToRad);
    Vec3 p = localPosition();
    return {cs * sx, sn * sx, -sn * sy, cs * sy, p.x, p.y};
}

Affine2 Node::worldMatrix() const {
    Affine2 m = localMatrix();
    for (const Node* n = parent_; n; n = n->parent_) m = n->localMatrix() * m;
    return m;
}

// Depth is a plain sum up the tree; the parents' scale and rotation do not affect it.
float Node::worldZ() const {
    float z = position_.z;
    for (const Node* n = parent_; n; n = n->parent_) z += n->position_.z;
    return z;
}

Vec3 Node::position() const {
    Vec2 p = parent_ ? parent_->worldMatrix().apply(Vec2(localPosition())) : Vec2(localPosition());
    return {p.x, p.y, worldZ()};
}

// The inverse of position: x and y go back through the parent's matrix, while z only loses the
// parent's sum.
void Node::setPosition(Vec3 world) {
    Vec2 local = parent_ ? parent_->worldMatrix().inverse().apply(Vec2(world)) : Vec2(world);
    float parentZ = parent_ ? parent_->worldZ() : 0.0f;
    setLocalPosition({local.x, local.y, world.z - parentZ});
}

float Node::worldRotationZ() const {
    Affine2 m = worldMatrix();
    // A negative x scale turns the x axis round, which would read as an extra 180 degrees, so both
    // parts are negated first.
    float rad = lossyScale().x < 0 ? std::atan2(-m.b, -m.a) : std::atan2(m.b, m.a);
    return rad / kDegToRad;
}

// Multiplies the scales axis by axis and ignores rotations in between, so a child turned 90
// degrees still takes its parent's x scale on its own x.
Vec3 Node::lossyScale() const {
    Vec3 s = scale_;
    for (const Node* n = parent_; n; n = n->parent_) s *= n->scale_;
    return s;
}

}  // namespace ff

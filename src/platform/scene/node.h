#pragma once
// A scene node: name, tag, ordered children, components, a 2D transform
// (with depth), and optionally a UI rectangle.
//
// Nodes are owned by their parent (roots by the engine's scene). Structural
// removal only happens at the end of a frame, so a Node* stays valid for the
// rest of the frame in which it was obtained.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/rect.h"

namespace ff {

class Component;
class Engine;

// A 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 operator*(const Affine2& o) const;
    Affine2 inverse() const;
    float determinant() const { return a * d - b * c; }
};

class Node {
  public:
    explicit Node(std::string name);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- identity
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    // --- hierarchy
    Node* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    Node* child(std::size_t index) const;      // nullptr when out of range
    Node* child(std::string_view name) const;  // first direct child with that name
    // child(i0)->child(i1)->...; nullptr when one of them is missing.
    Node* descendant(std::span<const std::size_t> indexes) const;
    // Slash-separated path below this node ("Holder/Hand"), inactive nodes included.
    Node* find(std::string_view path) const;
    // Path from the root, e.g. "Canvas/PopUps/PopUpMessage".
    std::string path() const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling() { setSiblingIndex(0); }
    // Re-parents under `parent` (nullptr: a scene root) keeping the world
    // placement when `keepWorld` is set, else keeping the local values.
    void setParent(Node* parent, bool keepWorld = true);
    // Adds a new, empty child at the end.
    Node* createChild(std::string name);
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    bool isDescendantOf(const Node* other) const;

    // --- activity
    void setActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }

    // --- life
    // Survives scene loads (moves the node to the root level if needed).
    void keepAlive();
    bool keptAlive() const { return keepAlive_; }
    // Removed, with its subtree, at the end of the frame.
    void destroy();
    bool destroyed() const { return destroyed_; }

    // --- components
    template <class T>
    T* get() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // On this node or below, depth first; inactive nodes only when asked.
    template <class T>
    T* getInChildren(bool includeInactive = false) const {
        if (T* t = get<T>()) return t;
        for (const auto& ch : children_) {
            if (!includeInactive && !ch->activeSelf()) continue;
            if (T* t = ch->getInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAllInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* getInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (T* t = n->get<T>()) return t;
        return nullptr;
    }
    template <class T, class... Args>
    T* add(Args&&... args) {
        return static_cast<T*>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* addComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // --- transform (local values are relative to the parent)
    Vec3 localPosition() const;
    void setLocalPosition(Vec3 p);
    Vec3 localEulerAngles() const { return euler_; }  // degrees
    void setLocalEulerAngles(Vec3 degrees) { euler_ = degrees; }
    Vec3 localScale() const { return scale_; }  // negative x mirrors
    void setLocalScale(Vec3 s) { scale_ = s; }

    // World placement, through the parents.
    Vec3 position() const;
    void setPosition(Vec3 world);
    Affine2 localMatrix() const;
    Affine2 worldMatrix() const;
    float worldZ() const;
    // The world rotation about z, in degrees.
    float worldRotationZ() const;
    // The world scale, ignoring rotation (a negative x stays negative).
    Vec3 lossyScale() const;

    // --- UI rectangle
    bool hasRect() const { return hasRect_; }
    void enableRect() { hasRect_ = true; }
    RectData& rect() { return rect_; }
    const RectData& rect() const { return rect_; }
    // This node's rectangle size in its own units (0 without a rect).
    Vec2 rectSize() const;
    // Lower-left corner of the rectangle in local units (relative to the pivot).
    Vec2 rectMin() const { return -rect_.pivot * rectSize(); }
    Vec2 anchoredPosition() const { return rect_.anchoredPosition; }
    void setAnchoredPosition(Vec2 p) { rect_.anchoredPosition = p; }

    // Expires when the node is deleted: lets a holder of a Node* (a button
    // binding) find out that its node is gone.
    std::weak_ptr<const void> lifeToken() const {
        if (!life_) life_ = std::make_shared<char>(0);
        return life_;
    }

    // --- engine bookkeeping (not for game code)
    bool creationDone() const { return created_; }
    void setCreationDone() { created_ = true; }
    void refreshActiveInHierarchy(bool parentActive);
    void markDestroyed() { destroyed_ = true; }
    std::unique_ptr<Node> detach();
    void attach(std::unique_ptr<Node> child, int index = -1);

  private:
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& ch : children_)
            if (includeInactive || ch->activeSelf()) ch->collectInChildren(out, includeInactive);
    }
    Vec2 parentRectSize() const;
    Vec2 parentPivot() const;
    // Where the pivot lies in the parent (local units) with a zero anchored position.
    Vec2 anchorOffset() const;

    std::string name_;
    std::string tag_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // becomes true once in an active scene tree
    bool created_ = false;
    bool keepAlive_ = false;
    bool destroyed_ = false;
    bool hasRect_ = false;
    Vec3 position_{0, 0, 0};  // for rect nodes only z is used; x, y come from the rect
    Vec3 euler_{0, 0, 0};
    Vec3 scale_{1, 1, 1};
    RectData rect_;
    mutable std::shared_ptr<const void> life_;
};

}  // namespace ff

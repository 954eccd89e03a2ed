#include "platform/ui/focus_highlight.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"

namespace ff {
namespace {

// Canvas units the frame stands off the box, and how far it breathes.
constexpr float kMargin = 28;
constexpr float kBreath = 14;
constexpr double kBreathsPerSecond = 1.2;
// The frame round a carried item between targets.
constexpr float kCarriedSize = 160;
constexpr float kStarHeight = 70;
constexpr float kStarBob = 16;
// Canvas units the frame keeps from the screen's edge: its own thickness.
constexpr float kEdge = 22;

const Color kGlow{1.0f, 0.82f, 0.25f, 1};
const Color kCarryingGlow{0.36f, 0.89f, 0.49f, 1};

}  // namespace

void FocusHighlight::show(Engine& engine, Vec2 point, Vec2 size, bool carrying, bool still) {
    const auto& roots = engine.roots();
    if (root_ && std::none_of(roots.begin(), roots.end(),
                              [this](const auto& r) { return r.get() == root_; }))
        root_ = nullptr;  // the scene changed under it
    if (!root_) {
        root_ = engine.instantiate("FocusHighlight", nullptr);
        if (!root_) return;
    }
    Node* frame = root_->child("Frame");
    if (!frame) return;
    frame->setActive(true);
    if (!still) phase_ += engine.clock().unscaledDelta;
    const float wave =
        static_cast<float>(std::sin(phase_ * kBreathsPerSecond * 2 * std::numbers::pi));
    const float units = Screen::kCanvasHeight / static_cast<float>(Screen::height());
    Vec2 box = size * units;
    if (box.x <= 0 || box.y <= 0) box = Vec2(kCarriedSize);
    // Kept inside the screen, so a control at its edge is framed on all sides.
    const Vec2 screen = Vec2(static_cast<float>(Screen::width()), Screen::height()) * units;
    const Vec2 half = (box + Vec2(2 * kMargin + kBreath * (1 + wave))) * 0.5f;
    const Vec2 lo = glm::max(point * units - half, Vec2(kEdge));
    const Vec2 hi = glm::min(point * units + half, screen - Vec2(kEdge));
    frame->rect().setOffsets(lo, hi);
    // The star bobs above, or below where the top of the screen is near.
    const bool below = hi.y + kStarHeight + kStarBob + 50 > screen.y;
    for (const auto& child : frame->children()) {
        if (child->name().starts_with("Glow"))
            if (auto* image = child->get<Image>()) image->color = carrying ? kCarryingGlow : kGlow;
        if (child->name() == "Star") {
            const float y = kStarHeight + kStarBob * wave;
            child->rect().anchorMin = child->rect().anchorMax = {0.5f, below ? 0.0f : 1.0f};
            child->setAnchoredPosition({0, below ? -y : y});
        }
    }
}

void FocusHighlight::hide() {
    if (root_)
        if (Node* frame = root_->child("Frame")) frame->setActive(false);
}

void FocusHighlight::nodeDeactivated(Node& node) {
    if (root_ == &node) root_ = nullptr;
}

}  // namespace ff

/*
 * Moves a content node under a viewport by setting its anchored position. measure brings both
 * rectangles into the space of the content's parent, and offsetToFit works out from them how far
 * the content is past an end; dragging, the wheel and the spring rely on it. beginDrag and dragTo
 * place the content directly, and onFrame learns a velocity from that movement. Once the drag
 * ends, onFrame uses the same velocity to coast or spring back, then brings the scrollbars into
 * step.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/base/input.h"
#include "platform/base/time.h"
#include "platform/ui/scrollbar.h"

namespace ff {
namespace {

// Closer than this to an end counts as at the end (float noise).
constexpr float kFitEpsilon = 0.001f;
// How strongly content dragged past an end resists: the stretch shown for a
// pull of `over` units approaches the viewport's size.
constexpr float kRubberStiffness = 0.55f;
// How fast the drag velocity follows the pointer, per second.
constexpr float kDragVelocityFollow = 10;

float rubber(float over, float viewSize) {
    if (viewSize <= 0) return over;
    float stretch = (1 - 1 / (std::abs(over) * kRubberStiffness / viewSize + 1)) * viewSize;
    return over < 0 ? -stretch : stretch;
}

// Critically damped spring towards `target` taking about `smoothTime` seconds;
// `speed` is carried between calls.
float smoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps an elasticity of 0 from dividing by zero; the content then snaps back almost
    // at once.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    if ((target - current > 0) == (out > target)) {  // overshot: stop on the target
        out = target;
        speed = 0;
    }
    return out;
}

}  // namespace

void ScrollView::describe(TypeInfo<ScrollView>& t) {
    t.field("content", &ScrollView::content)
        .field("viewport", &ScrollView::viewport)
        .field("clipContent", &ScrollView::clipContent)
        .field("horizontal", &ScrollView::horizontal)
        .field("vertical", &ScrollView::vertical)
        .field("inertia", &ScrollView::inertia)
        .field("wheelAndKeys", &ScrollView::wheelAndKeys)
        .field("decelerationRate", &ScrollView::decelerationRate)
        .field("elasticity", &ScrollView::elasticity)
        .field("horizontalScrollbar", &ScrollView::horizontalScrollbar)
        .field("verticalScrollbar", &ScrollView::verticalScrollbar);
}

bool ScrollView::measure(Bounds& view, Bounds& contentBounds) const {
    if (!content || !content->hasRect()) return false;
    // Both bounds must be in the same space, since callers subtract one from the other.
    auto viewMap = spaceMap(viewportNode(), content->parent());
    if (!viewMap) return false;
    view = rectBounds(*viewportNode(), *viewMap);
    contentBounds = rectBounds(*content, content->localMatrix());
    return true;
}

Vec2 ScrollView::offsetToFit(Vec2 delta) const {
    Bounds view, c;
    Vec2 offset{0, 0};
    if (!measure(view, c)) return offset;
    for (int a = 0; a < 2; ++a) {
        if (!moves(a)) continue;
        float min = c.min[a] + delta[a], max = c.max[a] + delta[a];
        // Content smaller than the view rests on the side of its pivot.
        float excess = view.size()[a] - (max - min);
        // Smaller content is treated as a box as large as the view. With a view of 400, content of
        // 100 and pivot 0.5, min drops by 150, so centred content needs no offset.
        if (excess > 0) {
            min -= excess * content->rect().pivot[a];
            max = min + view.size()[a];
        }
        if (min - view.min[a] > kFitEpsilon)
            offset[a] = view.min[a] - min;
        else if (view.max[a] - max > kFitEpsilon)
            offset[a] = view.max[a] - max;
    }
    return offset;
}

Vec2 ScrollView::normalizedPosition() const {
    Bounds view, c;
    Vec2 n{0, 0};
    if (!measure(view, c)) return n;
    for (int a = 0; a < 2; ++a) {
        float hidden = c.size()[a] - view.size()[a];
        if (hidden > 0) n[a] = (view.min[a] - c.min[a]) / hidden;
    }
    return n;
}

void ScrollView::setNormalizedPosition(int axis, float value) {
    Bounds view, c;
    if (!measure(view, c)) return;
    float hidden = c.size()[axis] - view.size()[axis];
    if (hidden <= 0) return;
    Vec2 pos = content->anchoredPosition();
    // Inverse of normalizedPosition: the low end belongs at view.min - value * hidden, and the
    // position shifts by the difference. For 0.5 of 600 hidden, with the low end now 100 below the
    // view's, that is -200.
    pos[axis] += view.min[axis] - value * hidden - c.min[axis];
    content->setAnchoredPosition(pos);
}

void ScrollView::beginDrag(Vec2 world) {
    if (!content) return;
    auto p = toLocal(content->parent(), world);
    if (!p) return;
    dragging_ = true;
    velocity_ = {0, 0};
    pointerStart_ = *p;
    contentStart_ = content->anchoredPosition();
}

void ScrollView::dragTo(Vec2 world) {
    if (!dragging_ || !content) return;
    auto p = toLocal(content->parent(), world);
    Bounds view, c;
    if (!p || !measure(view, c)) return;
    Vec2 current = content->anchoredPosition();
    // Worked out from the start of the drag, not from the last call, so the rubber resistance
    // doesn't build up from one call to the next.
    Vec2 pos = contentStart_ + (*p - pointerStart_);
    for (int a = 0; a < 2; ++a)
        if (!moves(a)) pos[a] = current[a];
    Vec2 offset = offsetToFit(pos - current);
    pos += offset;
    for (int a = 0; a < 2; ++a)
        if (offset[a] != 0) pos[a] -= rubber(offset[a], view.size()[a]);
    content->setAnchoredPosition(pos);
}

void ScrollView::onFrame() {
    if (!content) return;
    float dt = Time::unscaledDeltaTime();
    Scrollbar* bars[2] = {horizontalScrollbar, verticalScrollbar};
    for (int a = 0; a < 2; ++a) {
        // A held handle leads and the content follows; clearing the speed keeps it from coasting
        // on afterwards.
        if (!bars[a] || !bars[a]->dragging()) continue;
        setNormalizedPosition(a, bars[a]->value);
        velocity_[a] = 0;
    }

    if (wheelAndKeys && vertical && !dragging_ && Input::scrollLines() != 0) {
        const Vec2 delta{0, -Input::scrollLines() * kLineUnits};
        // Adding the fit for the same delta stops a wheel step exactly at the end, with no
        // stretch.
        content->setAnchoredPosition(content->anchoredPosition() + delta + offsetToFit(delta));
        velocity_ = {0, 0};
    }
    Vec2 pos = content->anchoredPosition();
    if (!dragging_ && dt > 0) {
        Vec2 offset = offsetToFit({0, 0});
        for (int a = 0; a < 2; ++a) {
            float& v = velocity_[a];
            if (!moves(a)) {
                v = 0;
            } else if (offset[a] != 0) {
                pos[a] = smoothDamp(pos[a], pos[a] + offset[a], v, elasticity, dt);
            } else if (inertia) {
                // The power makes the decay independent of the frame rate: at 0.135, a speed of
                // 1000 is 135 after one second, however that second is divided into frames.
                v *= std::pow(decelerationRate, dt);
                pos[a] += v * dt;
            } else {
                v = 0;
            }
            if (std::abs(v) < kMinSpeed) v = 0;
        }
        content->setAnchoredPosition(pos);
    } else if (dragging_ && inertia && dt > 0) {
        Vec2 fresh = (pos - prevPosition_) / dt;
        // Moves part of the way to the newest speed, about a sixth at 60 frames per second, so one
        // uneven frame doesn't decide the release. The cap of 1 prevents overshooting on long
        // frames.
        velocity_ += (fresh - velocity_) * std::min(dt * kDragVelocityFollow, 1.0f);
    }
    prevPosition_ = content->anchoredPosition();
    syncScrollbars();
}

void ScrollView::syncScrollbars() {
    Bounds view, c;
    if (!measure(view, c)) return;
    Vec2 n = normalizedPosition();
    Scrollbar* bars[2] = {horizontalScrollbar, verticalScrollbar};
    for (int a = 0; a < 2; ++a) {
        // A held handle is the source of the position, so it isn't written back.
        if (!bars[a] || bars[a]->dragging()) continue;
        bars[a]->setSize(c.size()[a] > 0 ? view.size()[a] / c.size()[a] : 1);
        bars[a]->setValue(n[a]);
    }
}

void ScrollView::onDisable() {
    // Without this, switching the view on again would resume the old drag or coasting.
    dragging_ = false;
    velocity_ = {0, 0};
}

}  // namespace ff

#pragma once
// What the draggable items share: held by a touch, an item trails it; let go,
// it glides home. The kinds differ in how high they may go, their scale
// after release and what they do on arriving home.
//
// Other components take control of an item through its public flags: they
// read and set isHoldingItem, set returnToStartPosition and
// returningToStartPosition to start or stop the glide home, switch the
// component off (then it neither follows nor glides) and call
// ReleaseOnPause to make it drop.
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace ff {

class DragItem : public Component {
  public:
    // Fields.
    float draggingSpeed = 0;      // follow factor per second
    bool isHoldingItem = false;   // a touch holds the item
    Vec3 startPosition{0, 0, 0};  // local position at creation
    Vec3 offsetVector{0, 0, 0};   // screen pixels added to the touch
    bool scaleWhenGrabbed = false;
    Vec3 scaleVector{1, 1, 1};              // the local scale while held
    bool returnToStartPosition = false;     // glide home after release
    bool returningToStartPosition = false;  // the glide home is under way

    static void describe(TypeInfo<DragItem>& t);

    // Drops the item: not held, the grabbed scale undone, the glide home
    // started. Runs on release of the touch and when the app is paused or
    // resumed.
    void ReleaseOnPause();

    void onCreate() override;
    void onTouchDown() override;
    bool takesPresses() const override { return true; }
    void onTouchUp() override { ReleaseOnPause(); }
    void onPause(bool /*paused*/) override { ReleaseOnPause(); }
    // Held: the world position moves the fraction draggingSpeed x frame time
    // (clamped to [0, 1]) toward the touch plus offset, kept on the screen,
    // at the canvas depth.
    // Gliding: the local position glides toward startPosition
    // (glide_home.h).
    void onFrame() override;

  protected:
    // The world point a held item heads for, from the touch point in screen
    // pixels at the canvas depth.
    virtual Vec3 dragTarget(Vec3 screenPoint);
    // The local scale a grabbed-scaled item takes when let go.
    virtual Vec3 releasedScale() const = 0;
    // The item has just snapped home.
    virtual void arrivedHome() {}
};

}  // namespace ff

#pragma once
// A fish that swims by itself inside a rectangle of its parent (the tank).
//
// Every frame it moves a fixed step along its swimming axis, bounces off the
// four borders (top, bottom, then the sides, each test seeing where the
// previous one left it) and, at random intervals, tilts its heading by a
// random angle. While nobody plays the step shrinks with the ambient pace
// (Time::ambientPace) until the fish hovers, keeping its heading. All positions are local positions
// in the parent's units; angles are degrees, positive counter-clockwise on screen.
//
// Facing: a fish that is not mirrored (local scale x > 0) swims toward its
// own left. Fish pictures are drawn facing right, so a fish template puts its
// picture on a child mirrored in x (scale (-1, 1, 1)); then the picture
// always faces the way the fish swims, whichever way flipObject turned it.
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace ff {

class ObjectMovementScript : public Component {
  public:
    // Scene fields, in declaration order.
    bool setParentAsBorder = false;  // InitializeMovement takes the borders from the parent
    float borderOffset = 0;          // inset from the parent's edges for that, parent units
    float topBorder = 0;             // largest local y
    float botBorder = 0;             // smallest local y
    float leftBorder = 0;            // smallest local x
    float rightBorder = 0;           // largest local x
    // Swimming axis in the fish's own frame; the fish travels along its
    // negation. (1, 0, 0) for a fish that is not mirrored, (-1, 0, 0) else.
    Vec3 translationVector{1, 0, 0};
    float movementSpeed = 0;      // step per frame is movementSpeed / 100 parent units
    float maxAngle = 0;           // largest tilt of the heading, degrees
    float redirectTimeMin = 0;    // shortest delay before the next random turn, seconds
    float redirectTimeMax = 0;    // longest delay, seconds
    Vec3 spawnPosition{0, 0, 0};  // the start drawn by InitializeMovement

    static void describe(TypeInfo<ObjectMovementScript>& t);

    // Starts a fish made at run time: borders from the parent when
    // setParentAsBorder, optionally a random start inside them, the arguments
    // added to the speed, angle and delays already set, a first turn (with a
    // chance of a flip when randFlip) and the first random turn scheduled.
    void InitializeMovement(float speed, float angle, float redirectMin, float redirectMax,
                            bool randomPos, bool randFlip);
    // A new heading tilted by a random angle between min and max (mirrored
    // fish tilt the other way), then a flip when `flip`.
    void Redirect(float min, float max, bool flip);
    // Sets movementSpeed to `speed`, then as above.
    void Redirect(float min, float max, float speed, bool flip);
    // Borders from the parent's rectangle, `offset` parent units inside its
    // edges (the parent's pivot is taken to be its centre).
    void SetParentAsBorder(float offset);
    // A random turn; schedules the next one.
    void RandomRedirect();
    // True about 21 % of the time.
    bool RandomFlip();
    // Mirrors the fish and reverses its swimming axis; its scale becomes
    // exactly (-1, 1, 1) or (1, 1, 1).
    void flipObject();

    void onStart() override;
    void onFrame() override;
    void onDisable() override;

  private:
    // Moves by `v` turned by the fish's rotation (its scale does not apply);
    // returns the new local position.
    Vec3 translateSelf(Vec3 v);
    // Pushes back along the fish's own y by `pushY`, then turns between the
    // two angles; returns the pushed position.
    Vec3 bounceOffTopOrBottom(float pushY, float minAngle, float maxAngleArg);
    void bounceOffSide();
    bool inSideZone(float x) const;
    void scheduleRandomRedirect();

    // cos / sin of the rotation last used for a step, so a straight swim
    // does no trigonometry.
    float turnAngle_ = 0;
    float turnCos_ = 1;
    float turnSin_ = 0;
};

}  // namespace ff

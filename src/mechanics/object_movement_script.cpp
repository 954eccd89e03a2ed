#include "mechanics/object_movement_script.h"

#include <cmath>

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/time.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"

namespace ff {
namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
// Borders times this mark the outer 30 % of each half of the tank.
constexpr float kSideBand = 0.7f;
// A random value in [0, 1] above this flips the fish (about 21 %).
constexpr float kFlipThreshold = 0.79f;
// Push-backs: two steps' worth at the top, five at the bottom and sides.
constexpr float kTopPushDivisor = 50;
constexpr float kBottomAndSidePushDivisor = 20;
// A step is a hundredth of movementSpeed in local units per frame: speed 5 moves 0.05.
constexpr float kStepDivisor = 100;
// Top and bottom turns never run flatter than this, degrees.
constexpr float kMinVerticalTurn = 2;
// Side turns away from a horizontal band, at least this steep, degrees.
constexpr float kMinSideTurn = 0.2f;

}  // namespace

void ObjectMovementScript::describe(TypeInfo<ObjectMovementScript>& t) {
    t.field("setParentAsBorder", &ObjectMovementScript::setParentAsBorder)
        .field("borderOffset", &ObjectMovementScript::borderOffset)
        .field("topBorder", &ObjectMovementScript::topBorder)
        .field("botBorder", &ObjectMovementScript::botBorder)
        .field("leftBorder", &ObjectMovementScript::leftBorder)
        .field("rightBorder", &ObjectMovementScript::rightBorder)
        .field("translationVector", &ObjectMovementScript::translationVector)
        .field("movementSpeed", &ObjectMovementScript::movementSpeed)
        .field("maxAngle", &ObjectMovementScript::maxAngle)
        .field("redirectTimeMin", &ObjectMovementScript::redirectTimeMin)
        .field("redirectTimeMax", &ObjectMovementScript::redirectTimeMax)
        .field("spawnPosition", &ObjectMovementScript::spawnPosition)
        .method("RandomRedirect", &ObjectMovementScript::RandomRedirect)
        .method("SetParentAsBorder", &ObjectMovementScript::SetParentAsBorder)
        .method("flipObject", &ObjectMovementScript::flipObject);
}

void ObjectMovementScript::onStart() {
    // Cleaning fish are placed in the scene and start on their own; elsewhere
    // the spawning code starts them through InitializeMovement.
    if (Engine::current().sceneName() == "AquariumCleaning") RandomRedirect();
}

void ObjectMovementScript::onDisable() {
    // Ends the chain of random turns, so that none fires on a disabled fish.
    cancelScheduled();
}

void ObjectMovementScript::onFrame() {
    // While nobody plays, the fish slow down and hover where they are.
    const float pace = Time::ambientPace();
    if (pace <= 0) return;
    // Each test sees where the steps before it left the fish.
    Vec3 p = translateSelf(-translationVector * (movementSpeed * pace / kStepDivisor));
    if (p.y >= topBorder)
        p = bounceOffTopOrBottom(-movementSpeed / kTopPushDivisor, -maxAngle, -kMinVerticalTurn);
    if (p.y <= botBorder)
        p = bounceOffTopOrBottom(movementSpeed / kBottomAndSidePushDivisor, kMinVerticalTurn,
                                 maxAngle);
    if (p.x >= rightBorder || p.x <= leftBorder) bounceOffSide();
}

Vec3 ObjectMovementScript::bounceOffTopOrBottom(float pushY, float minAngle, float maxAngleArg) {
    // Drops the pending random turn, which could otherwise undo the bounce moments later. The last
    // line schedules a fresh one.
    cancelScheduled();
    // The push runs along the fish's own axes, so it has to come before Redirect changes the
    // angle.
    Vec3 p = translateSelf({0, pushY, 0});
    // Near a side wall the turn always flips, which heads the fish away from this border.
    bool flip = inSideZone(p.x) || RandomFlip();
    Redirect(minAngle, maxAngleArg, flip);
    scheduleRandomRedirect();
    return p;
}

void ObjectMovementScript::bounceOffSide() {
    cancelScheduled();
    // The normal step uses the negated translationVector, so this positive one backs the fish up
    // five steps the way it came.
    float y = translateSelf(translationVector * (movementSpeed / kBottomAndSidePushDivisor)).y;
    // Near the bottom the new turn must lead up, near the top down. With botBorder -100, this band
    // starts at -70.
    if (y <= botBorder * kSideBand) {
        Redirect(kMinSideTurn, maxAngle, true);
        Log::info("redirected Up");
    } else if (y >= topBorder * kSideBand) {
        Redirect(-maxAngle, -kMinSideTurn, true);
        Log::info("redirected Down");
    } else {
        Redirect(-maxAngle, maxAngle, true);
        Log::info("redirected Random");
    }
    scheduleRandomRedirect();
}

bool ObjectMovementScript::inSideZone(float x) const {
    // With borders at 200 and -200, the zones lie beyond 140 and -140.
    return x > rightBorder * kSideBand || x < leftBorder * kSideBand;
}

Vec3 ObjectMovementScript::translateSelf(Vec3 v) {
    Node& fish = *node();
    float angle = fish.localEulerAngles().z;
    // Sine and cosine are kept between frames and worked out again only when the angle has
    // changed.
    if (angle != turnAngle_) {
        turnAngle_ = angle;
        turnCos_ = std::cos(angle * kDegToRad);
        turnSin_ = std::sin(angle * kDegToRad);
    }
    // The vector is rotated by the fish's own angle, but its scale plays no part. That is why
    // flipping must also change the sign of translationVector.
    Vec3 p = fish.localPosition() +
             Vec3{turnCos_ * v.x - turnSin_ * v.y, turnSin_ * v.x + turnCos_ * v.y, v.z};
    fish.setLocalPosition(p);
    return p;
}

// Sets a new heading from a random angle between min and max degrees. Combined with a flip, a
// negative angle heads down and a positive one up, whichever way the fish faced before.
void ObjectMovementScript::Redirect(float min, float max, bool flip) {
    Node& fish = *node();
    bool mirrored = fish.localScale().x < 0;
    float r = Random::range(min, max);
    // Keeps up and down the same for both facings. For a drawn -10 with a flip, an unmirrored fish
    // gets -10 and then swims right and down; a mirrored one gets 10 and then swims left and down.
    if (mirrored) r = -r;
    // The heading is a world angle: take out whatever the tank is turned by.
    float parentTurn = fish.parent() ? fish.parent()->worldRotationZ() : 0.0f;
    // With the parent turned 30 degrees and r at 10, the local angle becomes -20, which makes 10
    // in the world.
    fish.setLocalEulerAngles({0, fish.localEulerAngles().y, r - parentTurn});
    if (flip) flipObject();
}

void ObjectMovementScript::Redirect(float min, float max, float speed, bool flip) {
    movementSpeed = speed;
    Redirect(min, max, flip);
}

void ObjectMovementScript::SetParentAsBorder(float offset) {
    Node* parent = node()->parent();
    if (!parent) {
        Log::warning("ObjectMovementScript on " + node()->name() +
                     ": no parent to take borders from");
        return;
    }
    Vec2 size = parent->rectSize();
    // The borders lie around the parent's centre, drawn in by the offset. A 400 by 200 parent with
    // offset 10 gives 90, -90, 190 and -190.
    topBorder = size.y * 0.5f - offset;
    botBorder = offset + size.y * -0.5f;
    rightBorder = size.x * 0.5f - offset;
    leftBorder = offset + size.x * -0.5f;
}

void ObjectMovementScript::RandomRedirect() {
    // A hovering fish keeps its heading.
    if (Time::ambientPace() > 0) Redirect(-maxAngle, maxAngle, RandomFlip());
    scheduleRandomRedirect();
}

bool ObjectMovementScript::RandomFlip() {
    return Random::value() > kFlipThreshold;
}

void ObjectMovementScript::flipObject() {
    Node& fish = *node();
    if (fish.localScale().x > 0) {
        // Replaces the whole scale, so y and z become 1 as well. The scale and translationVector
        // change together, or the fish would swim backwards.
        fish.setLocalScale({-1, 1, 1});
        translationVector = {-1, 0, 0};
    } else {
        fish.setLocalScale({1, 1, 1});
        translationVector = {1, 0, 0};
    }
}

// Starts a spawned fish. The numbers are added to the field values rather than replacing them, so
// 0 keeps a field as it is and a second call adds again.
void ObjectMovementScript::InitializeMovement(float speed, float angle, float redirectMin,
                                              float redirectMax, bool randomPos, bool randFlip) {
    translationVector = {1, 0, 0};
    // Must come before the random position, which is drawn between these borders.
    if (setParentAsBorder) SetParentAsBorder(borderOffset);
    if (randomPos) {
        float x = Random::range(leftBorder, rightBorder);
        float y = Random::range(botBorder, topBorder);
        spawnPosition = {x, y, 0};
        // A point exactly on a border is refused too, because onFrame would count it as touching.
        // The node then stays where it was, though spawnPosition keeps the refused point.
        if (leftBorder < x && x < rightBorder && botBorder < y && y < topBorder) {
            node()->setLocalPosition(spawnPosition);
        } else {
            Log::info(
                "Starting position is out of borders. Check if borders are set correctly, or "
                "change the starting position");
        }
    }
    movementSpeed += speed;
    maxAngle += angle;
    redirectTimeMin += redirectMin;
    redirectTimeMax += redirectMax;
    bool flip = randFlip && RandomFlip();
    Redirect(-maxAngle, maxAngle, movementSpeed, flip);
    scheduleRandomRedirect();
}

void ObjectMovementScript::scheduleRandomRedirect() {
    schedule(&ObjectMovementScript::RandomRedirect,
             Random::range(redirectTimeMin, redirectTimeMax));
}

}  // namespace ff

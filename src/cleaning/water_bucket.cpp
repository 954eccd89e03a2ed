/*
 * Runs the small bucket's loads in both directions and moves the water's top edge to match. In the
 * first use takeFromTank counts a load up and pourIntoBucket compares the count with loads(); in
 * the second takeFromBucket counts it down and pourIntoTank ends at zero. The waterOut flag,
 * reported by emptyingTank, tells the two uses apart. Both tank methods start the WaterOut
 * routine, which shifts the edge after a delay and then calls retarget.
 */
#include "cleaning/water_bucket.h"

#include "cleaning/cleaning_tutorial.h"
#include "platform/base/log.h"
#include "platform/base/screen.h"
#include "platform/base/time.h"
#include "platform/ui/image.h"

namespace ff {

namespace {

constexpr float kLevels = 5;             // loads that empty the water rectangle
constexpr float kGlideBackDivisor = 20;  // the glide back runs at draggingSpeed / 20
constexpr float kRightMargin = 45;       // screen pixels kept clear at the right edge
constexpr float kScoopHandOver = 0.75f;  // seconds from a scoop to the level dropping
constexpr float kPourHandOver = 0.58f;   // seconds from a pour to the level rising
// Local spots the bucket snaps to at the big bucket.
const Vec3 kPourSpot{420, -150, 0};
const Vec3 kBucketScoopSpot{495, -125, 0};

}  // namespace

WaterBucket::WaterBucket()
    : BucketTool({.startPos = {2.5f, 2.5f, Screen::kCanvasDepth},
                  .stopDistance = 0.15f,
                  .fullPictureFirst = false,
                  .keepsContactPosition = false,
                  .glidesWhileDragged = false,
                  .awayBool = "WaterBucketAway",
                  .awayOffBeforeFlow = true}) {}

void WaterBucket::describe(TypeInfo<WaterBucket>& t) {
    describeTarget(t);
    t.field("freshWater", &WaterBucket::freshWater);
    describeDrag(t);
    t.field("waterImage", &WaterBucket::waterImage);
    describeBucket(t);
}

void WaterBucket::onCreate() {
    BucketTool::onCreate();
    // A water rectangle 1000 units high gives 200 per load; without waterImage the factor stays 0.
    if (waterImage)
        waterScaleFactor = waterImage->rectSize().y / kLevels;
    else
        warn("no waterImage");
}

float WaterBucket::glideBackStep() const {
    return draggingSpeed / kGlideBackDivisor * Time::deltaTime();
}

void WaterBucket::limitDrag(Vec3& point) const {
    float right = static_cast<float>(Screen::width()) - kRightMargin;
    // On a screen 1920 pixels wide, an x of 1900 becomes 1875.
    if (point.x >= right) point.x = right;
}

void WaterBucket::takeFromTank() {
    Log::info("Animation started");
    measureDistance();
    play("GetWater");
    ++moveCounter;
    startRoutine(WaterOut(true, kScoopHandOver), "WaterOut");
    objectFull = true;
    pointTutorialAt(2);
}

void WaterBucket::pourIntoBucket() {
    loadAtBucket(kPourSpot, "PourWater");
    // takeFromTank raised moveCounter at the scoop, so the load just poured is already counted.
    if (moveCounter != loads()) return;
    Log::info("All water is out");
    waterOut = false;
    finishUse();
    showFreshWater();
    if (tutorial) tutorial->decosMode = true;
    pointTutorialAt(2);
}

void WaterBucket::takeFromBucket() {
    targetTransform = bucketImageNode();
    --moveCounter;
    loadAtBucket(kBucketScoopSpot, "GetWaterFromBucket");
}

void WaterBucket::pourIntoTank() {
    Log::info("Animation started");
    play("PourWater");
    startRoutine(WaterOut(false, kPourHandOver), "WaterOut");
    objectFull = false;
    pointTutorialAt(2);
    // takeFromBucket lowered the count at the scoop, so zero here means the load just poured was
    // the last one.
    if (moveCounter != 0) return;
    Log::info("All water is in");
    finishUse();
    keepBigBucketAway();
    pointTutorialAt(1);
}

Routine WaterBucket::WaterOut(bool out, float seconds) {
    co_await wait(seconds);
    if (waterImage) {
        // Only offsetMax moves, so the floor of the water stays put: with 200 per load, scooping
        // adds -200 to the top.
        RectData& rect = waterImage->rect();
        Vec2 level{0, out ? -waterScaleFactor : waterScaleFactor};
        rect.setOffsets(rect.offsetMin(), rect.offsetMax() + level);
    } else {
        warn("no waterImage");
    }
    retarget(targetOffsetVector);
}

void WaterBucket::showFreshWater() {
    auto* image = waterImage ? waterImage->get<Image>() : nullptr;
    if (image)
        image->sprite = freshWater;
    else
        warn("no image on waterImage");
}

}  // namespace ff

#include "cleaning/shovel.h"

#include <string>

#include "cleaning/cleaning_tutorial.h"
#include "platform/base/log.h"
#include "platform/base/screen.h"
#include "platform/ui/image.h"

namespace ff {

namespace {

const Vec3 kCreationLift{0, 0.2f, 0};   // world units above targetTransform
constexpr float kDigHandOver = 0.91f;   // seconds from a dig to its piece leaving the tank
constexpr float kPourHandOver = 0.58f;  // seconds from a pour to its piece showing in the tank
// Local spots the shovel snaps to at the big bucket.
const Vec3 kPourSpot{410, -150, 0};
const Vec3 kBucketDigSpot{470, -125, 0};

}  // namespace

Shovel::Shovel()
    : BucketTool({.startPos = {2.1f, 3, Screen::kCanvasDepth},
                  .stopDistance = 0.1f,
                  .fullPictureFirst = true,
                  .keepsContactPosition = true,
                  .glidesWhileDragged = true,
                  .awayBool = "ShovelAway",
                  .awayOffBeforeFlow = false}) {}

void Shovel::describe(TypeInfo<Shovel>& t) {
    describeTarget(t);
    describeDrag(t);
    t.field("sandImageHolder", &Shovel::sandImageHolder);
    describeBucket(t);
}

Vec3 Shovel::creationTargetOffset() const {
    return kCreationLift;
}

float Shovel::glideBackStep() const {
    return glideStep();
}

void Shovel::takeFromTank() {
    Log::info("Animation Dig started");
    aimAtSandPiece();
    play("DigSand");
    startRoutine(SandOut(true, kDigHandOver), "SandOut");
    objectFull = true;
    pointTutorialAt(2);
}

void Shovel::pourIntoBucket() {
    Log::info("Animation Pour started");
    loadAtBucket(kPourSpot, "PourSand");
    if (moveCounter != 0) return;
    Log::info("All sand is out");
    pointTutorialAt(3);
    sandOut = false;
    keepBigBucketAway();
    finishUse();
}

void Shovel::takeFromBucket() {
    targetTransform = bucketImageNode();
    ++moveCounter;
    loadAtBucket(kBucketDigSpot, "DigSandFromBucket");
}

void Shovel::pourIntoTank() {
    Log::info("Animation started");
    aimAtSandPiece();
    startRoutine(SandOut(false, kPourHandOver), "SandOut");
    play("PourSandToAquarium");
    objectFull = false;
    pointTutorialAt(2);
    if (moveCounter != loads()) return;
    Log::info("All sand is in");
    finishUse();
    if (tutorial) tutorial->decosMode = true;
    pointTutorialAt(3);
}

Routine Shovel::SandOut(bool out, float seconds) {
    co_await wait(seconds);
    if (Node* piece = sandPiece()) {
        if (auto* image = piece->get<Image>())
            image->setEnabled(!out);
        else
            warn("no image on " + piece->path());
        // The slope it leaves on its open side, so the sand ends in a scoop, not a wall.
        if (Node* edge = piece->child("Edge")) edge->setActive(!out);
    }
    // A missing piece still counts, so that the screen can end.
    if (out) --moveCounter;
}

Node* Shovel::sandPiece() const {
    int index = moveCounter - 1;
    Node* piece = sandImageHolder && index >= 0
                      ? sandImageHolder->child(static_cast<std::size_t>(index))
                      : nullptr;
    if (!piece) warn("no sand piece " + std::to_string(index));
    return piece;
}

void Shovel::aimAtSandPiece() {
    Node* piece = sandPiece();
    if (!piece) return;
    targetTransform = piece;
    retarget(targetOffsetVector);
    measureDistance();
}

}  // namespace ff

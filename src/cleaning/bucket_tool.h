#pragma once
// What the shovel and the water bucket share: a tool dragged like every
// cleaning tool but twice as fast, that takes one load at a time out of the
// tank into the big bucket (its first use) or back (its second use). Each
// load plays a short animation on the tool's first child during which the
// tool cannot be dragged; the animation's hooks make the tool glide toward
// `target` and back (moveTowards, moveBack, isAnimating). The node three
// levels down the first-child chain carries the tool's trigger area.
#include <string_view>
#include <vector>

#include "cleaning/cleaning_manager.h"
#include "cleaning/tool_part.h"
#include "platform/base/math.h"
#include "platform/scene/registry.h"
#include "platform/ui/sprite.h"

namespace ff {

class Animator;
class CleaningTutorial;
class Image;
class TriggerArea;

class BucketTool : public Component {
  public:
    // Scene fields and the flags the animation hooks set; each tool
    // registers them in its own field order.
    Ref<CleaningTutorial> tutorial;
    NodeRef targetTransform;            // its position plus an offset is the glide target
    Vec3 targetOffsetVector{0, 0, 0};   // world units
    bool moveTowards = false;           // glide toward `target` while animating
    bool moveBack = false;              // glide back to `animStartPos` while animating
    Vec3 offsetVector{0, 0, 0};         // drag offset, screen pixels
    float draggingSpeed = 0;            // drag follow speed, per second
    bool isHoldingItem = false;         // the player drags the tool
    bool isAnimating = false;           // a load animation runs: no dragging
    Ref<Image> bucketImage;             // the big bucket's picture
    std::vector<Sprite> bucketSprites;  // by fill level: one more than the loads
    float topMarker = 0.7f;             // highest drag point, fraction of the screen height

    // Scheduled by name.
    void ChangeBucketSprite();  // bucketSprites[moveCounter] on bucketImage
    void PlayBucketAway();      // "BucketAway" on the big bucket
    void SetNextScreen();       // the tool leaves and the flow shows the next screen

    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onTouchDown() override;
    void onTouchUp() override;
    void onPause(bool paused) override;
    void onContactBegin(TriggerArea& other) override;

  protected:
    // Where the two tools differ beyond their contact handling.
    struct Traits {
        Vec3 startPos;              // animStartPos at creation, world, on the canvas plane
        float stopDistance;         // world units: a glide ends this close to its goal
        bool fullPictureFirst;      // bucketSprites[0] shows the big bucket full
        bool keepsContactPosition;  // every load glides back to where it began
        bool glidesWhileDragged;    // a frame with dragging also runs the glide
        const char* awayBool;       // the tool animator's bool for leaving
        bool awayOffBeforeFlow;     // SetNextScreen clears it before calling the flow
    };

    explicit BucketTool(const Traits& traits) : traits_(traits) {}

    // Field registration in the tools' order: target fields, then (after a
    // tool's own field) the drag fields, then (after another) the bucket
    // fields and the scheduled methods.
    template <class T>
    static void describeTarget(TypeInfo<T>& t);
    template <class T>
    static void describeDrag(TypeInfo<T>& t);
    template <class T>
    static void describeBucket(TypeInfo<T>& t);
    // A shared member seen as one of the tool type T, for TypeInfo<T>.
    template <class T, class F>
    static constexpr F T::*own(F BucketTool::*member) {
        return member;
    }

    // True during the first use, out of the tank.
    virtual bool emptyingTank() const = 0;
    // Added to targetTransform's position for the target at creation.
    virtual Vec3 creationTargetOffset() const = 0;
    // How far the glide back may move in this frame, world units.
    virtual float glideBackStep() const = 0;
    // Tool-specific limits on the drag target (screen pixels).
    virtual void limitDrag(Vec3& /*point*/) const {}

    // A contact that starts a load, by place and phase.
    virtual void takeFromTank() = 0;
    virtual void pourIntoBucket() = 0;
    virtual void takeFromBucket() = 0;
    virtual void pourIntoTank() = 0;

    int loads() const { return static_cast<int>(bucketSprites.size()) - 1; }
    // target := targetTransform's position + offset (kept without one).
    void retarget(Vec3 offset);
    // distance := from the tool to target, which sets the glide speed.
    void measureDistance();
    // How far a glide at the load's speed moves in this frame, world units.
    float glideStep() const;
    // The node of bucketImage, nullptr without one.
    Node* bucketImageNode() const;
    // The steps of every load at the big bucket: the picture follows in
    // 1 s, the drag ends, the tool snaps to `spot` (local), plays `state`
    // and fills or empties.
    void loadAtBucket(Vec3 spot, std::string_view state);
    void play(std::string_view state);
    void pointTutorialAt(int i);
    // The last load is done: the drag ends, the area goes off, the tool
    // plays its leaving, the big bucket leaves in 1.5 s, the flow goes on
    // in 2.2 s.
    void finishUse();
    // The big bucket stays away once it leaves.
    void keepBigBucketAway();
    // A scene fault: a log line naming the tool.
    void warn(std::string_view what) const;

    Ref<CleaningManager> cleaningManager;
    float distance = 0;  // world units, from the load's start to target
    Vec3 animStartPos{0, 0, 0};
    Ref<Animator> anim;
    bool objectFull = false;
    int moveCounter = 0;  // also the index of the big bucket's picture
    Vec3 screenPoint{0, 0, 0};
    Vec3 target{0, 0, 0};

  private:
    void drag();
    void glide();
    // For a tool that keeps it, where this load began: its glide back's goal.
    void startLoad();
    TriggerArea* triggerArea() const;
    void setAway(bool on);
    int fullPicture() const { return traits_.fullPictureFirst ? 0 : loads(); }
    int emptyPicture() const { return traits_.fullPictureFirst ? loads() : 0; }
    void showPicture(int index);

    Traits traits_;
};

template <class T>
void BucketTool::describeTarget(TypeInfo<T>& t) {
    t.field("tutorial", own<T>(&BucketTool::tutorial))
        .field("targetTransform", own<T>(&BucketTool::targetTransform))
        .field("targetOffsetVector", own<T>(&BucketTool::targetOffsetVector))
        .field("moveTowards", own<T>(&BucketTool::moveTowards))
        .field("moveBack", own<T>(&BucketTool::moveBack));
}

template <class T>
void BucketTool::describeDrag(TypeInfo<T>& t) {
    t.field("offsetVector", own<T>(&BucketTool::offsetVector))
        .field("draggingSpeed", own<T>(&BucketTool::draggingSpeed))
        .field("isHoldingItem", own<T>(&BucketTool::isHoldingItem))
        .field("isAnimating", own<T>(&BucketTool::isAnimating));
}

template <class T>
void BucketTool::describeBucket(TypeInfo<T>& t) {
    t.field("bucketImage", own<T>(&BucketTool::bucketImage))
        .field("bucketSprites", own<T>(&BucketTool::bucketSprites))
        .field("topMarker", own<T>(&BucketTool::topMarker))
        .method("ChangeBucketSprite", &T::ChangeBucketSprite)
        .method("PlayBucketAway", &T::PlayBucketAway)
        .method("SetNextScreen", &T::SetNextScreen)
        .expectsDescendant(kToolPart)
        .expectsNode(CleaningManager::kPath)
        .expectsNode(CleaningManager::kBigBucketPath);
}

}  // namespace ff

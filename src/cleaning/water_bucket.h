#pragma once
// The small bucket of the water screens: in its first use it scoops the
// tank's water into the big bucket one load at a time, each load lowering
// the water by a fifth of its height, and leaves fresh water behind; in its
// second use it scoops from the big bucket and fills the tank again.
#include "cleaning/bucket_tool.h"

namespace ff {

class WaterBucket : public BucketTool {
  public:
    // Scene fields besides the shared ones.
    Sprite freshWater;   // the tank's water picture once emptied
    NodeRef waterImage;  // the tank's water: a rectangle with an image

    WaterBucket();

    static void describe(TypeInfo<WaterBucket>& t);

    // Also takes a fifth of the water's height as the level change per load.
    void onCreate() override;

    // Waits `seconds`, then lowers (`out`) or raises the water's top edge by
    // one load, and aims the next glide at the new level (or, filling, at
    // the big bucket's picture).
    Routine WaterOut(bool out, float seconds);

  protected:
    bool emptyingTank() const override { return waterOut; }
    Vec3 creationTargetOffset() const override { return targetOffsetVector; }
    float glideBackStep() const override;
    // Keeps the bucket clear of the screen's right edge.
    void limitDrag(Vec3& point) const override;
    void takeFromTank() override;
    void pourIntoBucket() override;
    void takeFromBucket() override;
    void pourIntoTank() override;

  private:
    void showFreshWater();

    float waterScaleFactor = 0;  // canvas units per load
    bool waterOut = true;
};

}  // namespace ff

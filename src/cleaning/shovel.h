#pragma once
// The shovel of the sand screens: in its first use it digs the sand out of
// the tank one piece at a time into the big bucket, in its second it digs
// it from the big bucket back into the tank. The pieces leave from the last
// down to the first and come back from the first up.
#include "cleaning/bucket_tool.h"

namespace ff {

class Shovel : public BucketTool {
  public:
    // Scene field besides the shared ones: the parent of the tank's sand
    // pieces, one child with an image per load.
    NodeRef sandImageHolder;

    Shovel();

    static void describe(TypeInfo<Shovel>& t);

    // Waits `seconds`, then hides (`out`) or shows the sand piece of the
    // current load; hiding it also counts the load out of the tank.
    Routine SandOut(bool out, float seconds);

  protected:
    bool emptyingTank() const override { return sandOut; }
    Vec3 creationTargetOffset() const override;
    float glideBackStep() const override;
    void takeFromTank() override;
    void pourIntoBucket() override;
    void takeFromBucket() override;
    void pourIntoTank() override;

  private:
    // The sand piece of the current load (moveCounter - 1), nullptr and a
    // log line if the scene has none.
    Node* sandPiece() const;
    // Glides to the current load's sand piece.
    void aimAtSandPiece();

    bool sandOut = true;
};

}  // namespace ff

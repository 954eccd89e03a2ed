#pragma once
// The sewing panel's game: the needle follows the finger with a lag, and the
// wound is closed once each of its threads has been sewn (NeedleScript
// recognises the stitches). The panel serves every wound of the needle tool;
// each time it opens, a new game starts on the wound the tool was dropped on.
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/ref.h"
#include "platform/scene/registry.h"

namespace ff {

class HoldItemOverItem;

class NeedleControls : public Component {
  public:
    NeedleControls() : topMarker(0.7f) {}

    // Fields, in declaration order.
    float needleMovementSpeed = 0;  // fraction of the remaining way per second
    float topMarker;                // fraction of the screen height the needle stays below
    bool holdingMouseDown = false;
    std::vector<NodeRef> threads;                 // one stitch each
    static constexpr std::size_t kSewnChild = 1;  // of a thread: its sewn picture
    int threadsPatched = 0;
    NodeRef needle;  // carries a box trigger area and the NeedleScript
    Vec3 needleStartPosition{0, 0, 0};
    NodeRef woundAnimationHolder;           // its parent is turned to the wound's angle
    static NeedleControls* needleControls;  // the game of the panel opened last
    bool gameStarted = false;
    int woundAngle1 = 0;  // degrees, for the needle tool's target 0
    int woundAngle2 = 0;  // for its target 1
    NodeRef closeButtonFinishedAnimationHolder;
    Ref<HoldItemOverItem> needleItem;

    // A needle farther than this from the finger's world point sews nothing.
    static constexpr float kSewingReach = 2.0f;
    static constexpr float kStartPauseSeconds = 0.2f;
    static constexpr float kDonePauseSeconds = 0.2f;
    static constexpr float kToolFinishedPauseSeconds = 0.7f;
    static constexpr float kFreeToolsPauseSeconds = 1.5f;

    static void describe(TypeInfo<NeedleControls>& t);

    void StartGame();
    void AddPoint() { threadsPatched += 1; }
    bool CheckForLevelFinished() const;
    void GameCompleted();
    void MouseDown() { holdingMouseDown = true; }
    void MouseUp() { holdingMouseDown = false; }

    // Needle at its start, wound turned, counts and pictures reset.
    Routine StartGameCooutine();
    // The wound closed: the tool's target done, the tool and the patient
    // finished when this was their last piece of work.
    Routine GameCompletedCoroutine();

    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onDestroy() override;

  private:
    // The index of the tool's active target in its targets, or -1.
    int activeTargetIndex() const;
    void followFinger();
    void resetThreads();
    void finishGame();
    void closeWound(Node* target);
};

}  // namespace ff

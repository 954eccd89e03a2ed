#pragma once
// The pointing hand of the cleaning mode. A while after the scene starts and
// after every release of the screen it shows over the object to pick up (the
// current tool, the next decoration or the bucket) and plays its
// tap-and-drag animation, whose hook starts the slide toward the current
// destination. A touch hides it at once. The hand is this node's first
// child, so moving this node moves the hand.
#include <vector>

#include "platform/scene/registry.h"

namespace ff {

class CleaningManager;

class CleaningTutorial : public Component {
  public:
    static constexpr const char* kPath = "Canvas/CleaningTutorial";
    // Scene fields, in declaration order.
    std::vector<NodeRef> playerObjects;  // outside the decorations screens the last active wins
    NodeRef bucket;                      // pointed at once the decorations are out
    std::vector<NodeRef> targets;        // destinations by SetTarget number
    NodeRef insideTank;                  // its children 1 to 5 are the decoration places
    bool decosMode = false;              // set by the tools while decorations are to move
    std::vector<NodeRef> indicators;     // destination markers for the numbers 0 to 2
    // The scene links the mode's flow here; the hand needs nothing from it.
    Ref<CleaningManager> cleaningManager;

    static void describe(TypeInfo<CleaningTutorial>& t);

    // The destination for number `i`; 0 to 2 also pick their marker, higher
    // numbers hide the current marker and leave none.
    void SetTarget(int i);
    void StartShowHand();
    void StopShowHand();
    void StartAnimateHand();
    void StopAnimateHand();

    // Waits 2.5 s, places this node over the object to pick up, waits 0.5 s,
    // then shows the hand and the marker and plays "HandTapAndDrag".
    Routine ShowHand();
    // Slides toward the target in about one second, one physics step at a time.
    Routine AnimateHand();

    void onStart() override;
    void onFrame() override;

  private:
    void pointAtNextObject();
    void playState(const char* state);

    NodeRef currentObject;
    NodeRef hand;
    float distance = 0;  // world units
    NodeRef target;
    NodeRef indicator;
};

}  // namespace ff

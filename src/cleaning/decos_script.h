#pragma once
// A decoration of the cleaning tank. On the screen that empties the tank the
// player drags it into the bucket; on the screen that fills it again, from
// the bucket back to its own place. In the tank it shows its child objects
// (tank look); carried and in the bucket it shows its own image instead
// (carried look). Dropped anywhere else, it goes back to where it came from
// in that screen and glides to its rest position there.
#include "platform/base/math.h"
#include "platform/scene/registry.h"

namespace ff {

class CleaningManager;
class CleaningTutorial;

class DecosScript : public Component {
  public:
    // Scene fields, in declaration order.
    float draggingSpeed = 0;     // follow factor per second; the glide is slower
    bool isHoldingItem = false;  // the player drags it
    Vec3 offsetVector{0, 0, 0};  // screen pixels added to the touch
    Vec3 scaleVector{1, 1, 1};   // local scale while carried and in the bucket
    NodeRef posInBucket;         // its slot in the bucket
    NodeRef posInsideTank;       // its own place in the tank, with a trigger area
    float topMarker = 0.7f;      // highest drag point, as a fraction of the screen height

    // True while the decorations still have to come out of the tank: every
    // decoration sets it when created, the last one into the bucket clears it.
    static inline bool decosOut = false;

    static void describe(TypeInfo<DecosScript>& t);

    // Carried look (children hidden, own image shown, drawn over the tank)
    // or tank look.
    void DecoIsDragged(bool dragged);
    // Ends the decorations screen: fresh counters, then the next screen.
    void SetNextScreen();
    // The soft outline shown on its place while it is to come back in, or nullptr.
    Node* placeOutline() const { return posInsideTank ? posInsideTank->child("Outline") : nullptr; }

    void onCreate() override;
    void onStart() override;
    void onTouchDown() override;
    bool takesPresses() const override { return true; }
    void onTouchUp() override { dropBack(); }
    void onPause(bool /*paused*/) override { dropBack(); }
    void onContactBegin(TriggerArea& other) override;
    void onFrame() override;

  private:
    // Not dropped on a target: back under its tank place or bucket slot.
    void dropBack();
    // Moved under `parent`, gliding to its centre, no longer touchable, and
    // counted off the decorations still to move.
    void arrive(Node* parent, Vec3 scale);
    // After the last arrival: the bucket leaves, the hand gets its next
    // target and the next screen follows after `delay` seconds.
    void endScreen(const char* line, float delay, int target);
    void setSortingOrder(int order);

    Ref<CleaningTutorial> tutorial;
    Ref<CleaningManager> cleaningManager;
    NodeRef firstParent;
    Vec3 startPosition{0, 0, 0};  // the local rest position
    bool returningToStartPosition = false;
    int firstSortingOrder = 0;
};

}  // namespace ff

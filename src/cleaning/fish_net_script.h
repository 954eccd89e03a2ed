#pragma once
// The fish net of the first and last cleaning screens. First use: the
// player drags it into the tank, catches one swimming fish at a time and
// drops each into the help tank. Second use: it takes the fish from the
// help tank, in the order of the flow's list, and lets them go in the tank.
// When every fish is moved the net leaves and asks for the next screen;
// after the second use that ends the mode with the coin award.
//
// The net's node carries its canvas (sorting order), a touch receiver and a
// trigger area; its first child the animator and the animation hooks. The
// bag that holds a fish is three levels down that first-child chain.
#include <array>

#include "platform/base/math.h"
#include "platform/scene/registry.h"

namespace ff {

class Animator;
class CleaningManager;
class CleaningFinale;
class CleaningTutorial;
class TriggerArea;

class FishNetScript : public Component {
  public:
    // Fields, in declaration order; all but the two flags and topMarker are
    // set in the scene.
    bool isHoldingItem = false;                   // the player drags the net
    TriggerArea* insideTankCollider2D = nullptr;  // off while the net is in the tank
    TriggerArea* helpTankCollider2D = nullptr;    // off while a fish comes out of it
    Ref<CleaningTutorial> tutorial;               // gets the hand's next target
    Ref<CleaningFinale> finale;                   // celebrates the clean tank at the end
    std::array<NodeRef, 2> borderMarkers{};       // 0: left and bottom limit, 1: right
    float draggingSpeed = 0;                      // follow factor per second
    Vec3 offsetVector{0, 0, 0};                   // added to the touch, screen pixels
    bool isAnimating = false;                     // set by the animation hooks; no dragging
    float topMarker = 0.7f;                       // highest touch, fraction of the screen

    static void describe(TypeInfo<FishNetScript>& t);

    // Puts `fish` into the bag and the net back under its first parent.
    void GetTheFish(Node* fish);
    // Lets the fish in the net swim in `tank`.
    void ReleaseTheFish(Node* tank);
    // Waits `delay` seconds, then the call above; a node gone meanwhile is
    // logged and left alone.
    Routine GetTheFishWithDelay(NodeRef fish, float delay);
    Routine ReleaseTheFishWithDelay(NodeRef tank, float delay);
    // The net's work is done: the next screen, and after the second use the
    // end of the mode with the coin award. Scheduled by name.
    void SetNextScreen();

    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onTouchDown() override;
    void onTouchUp() override;
    void onPause(bool paused) override;
    void onContactBegin(TriggerArea& other) override;

  private:
    void releaseTouch();
    void contactFishOut(Node& other);
    void contactFishIn(Node& other);
    // Both uses end alike but for the bucket and the delay.
    void leave(float nextScreenDelay);
    // fishCounter has reached the number of fish in the flow's list.
    bool allFishMoved() const;
    bool insideTank() const;
    void keepInsideTank();
    Node* bag() const;
    void setNetSortingOrder(int order);
    void fireTrigger(const char* trigger);
    void setNetAway(bool away);
    void setTutorialTarget(int i);
    void enableTouch(bool on);

    Vec3 screenPoint{0, 0, 0};
    Ref<CleaningManager> cleaningManager;
    NodeRef currentFish;
    NodeRef firstParent;
    Ref<Animator> anim;
    int fishCounter = 0;
    bool netInsideTank = false;
    bool fishInsideNet = false;
    bool fishesOut = true;
    std::array<Vec3, 2> borderMarkersScreenPoint{};
    bool bordersKnown = false;  // both markers were there at creation
};

}  // namespace ff

#pragma once
// The first visit's lesson: a hand taps on the first fish button, then
// shows dragging the new fish onto the trash can. Everything else is locked
// until the fish lands in the trash; then the lesson is saved as shown.
#include <array>

#include "decoration/tank_contents.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace ff {

class Scrollbar;

class DecorationTutorial : public Component {
  public:
    static constexpr const char* kPath = "Canvas/DecorationTutorial";
    static constexpr std::size_t kHandChild = 0;
    static constexpr std::size_t kFirstButton = 0;  // of fishContentHolder
    static constexpr std::array<std::size_t, 2> kFirstButtonOverlay{kFirstButton, kOverlayChild};

    // Fields, in declaration order.
    NodeRef mainTank;           // child 1 is the first fish added
    NodeRef fishContentHolder;  // its parent's parent has the list's scroll view
    NodeRef decoContentHolder;
    Ref<Scrollbar> fishScrollBar;
    Ref<Scrollbar> decoScrollBar;
    NodeRef bucket;       // where the hand glides to (the trash can)
    float handSpeed = 0;  // world units per second
    NodeRef hand;         // child kHandChild; found at the first run
    NodeRef fish;         // the fish pointed at

    static void describe(TypeInfo<DecorationTutorial>& t);

    // Removes itself once the lesson was shown; hides the hand.
    void onStart() override;

    void StartTutorial();
    // The first fish button was pressed: lock it, point at the new fish soon.
    void ButtonClicked();
    void FreezeAndDragFish();
    // Animation events of "HandTapAndDrag".
    void StartAnimateHand();
    void StopAnimateHand();
    // Glides the hand to the bucket, one physics step at a time.
    Routine AnimateHand();
    // The fish is in the trash: saved as shown, the screen freed.
    void EndTutorial();
    void DeactivateButtons();
    void ActivateButtons();

  private:
    Node* firstFishButton() const;
    void setLocked(bool locked);
    void showHand(const char* state);
};

}  // namespace ff

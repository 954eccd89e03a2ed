#pragma once
// The doctor mode's hint: after 3.2 s without a touch a hand points at the
// next tool that still has work to do (or at the tool that must be finished
// before it) and shows a tap for a tool that is tapped, a drag for one that
// is dragged; a touch hides it. Tools pause it while they show a pop-up or
// work on their own; an open panel with a PanelHint shows its own gesture.
// It sits on "Canvas/DoctorTutorial"; the hand is its first child.
#include "platform/scene/ref.h"
#include "platform/scene/registry.h"

namespace ff {

class HoldItemOverItem;
class PanelHint;

class DoctorTutorial : public Component {
  public:
    static constexpr const char* kPath = "Canvas/DoctorTutorial";
    static constexpr std::size_t kHandChild = 0;
    // While true the hint does not appear; set by the tools, cleared when
    // their work ends, by a pop-up choice and by UnpauseTutorial.
    static inline bool tutorialPaused = false;

    // Fields, in declaration order.
    NodeRef itemsHolder;  // the tools the hint may point at, in checking order
    NodeRef target;       // where the hand glides in the drag demonstration
    NodeRef currentObject;
    NodeRef hand;  // child 0, found at the first run
    float distance = 0;
    NodeRef go;  // the tool being examined during the search

    static void describe(TypeInfo<DoctorTutorial>& t);

    void StartTutorial();
    void StartShowHand();
    void StopShowHand();
    void StartAnimateHand();
    void StopAnimateHand();
    void UnpauseTutorial();

    Routine ShowHand();
    Routine AnimateHand();

    void onStart() override;
    void onFrame() override;

  private:
    // Moves this node to the first tool in itemsHolder with work left, or to
    // the tool that must be finished before it.
    void pointAtNextTool();
    Node* holdingToolToShow(const HoldItemOverItem& tool) const;
    // The hint of the doctor panel open on top, if it has one.
    const PanelHint* openPanelHint() const;
    // Moves this node to the panel's next gesture; false when none is left.
    bool pointAtGesture(const PanelHint& hint, bool& tap);
    NodeRef glideTarget_;         // where the drag demonstration ends
    bool demonstrating_ = false;  // the hand has glided since it was last stopped
    void playState(const char* state);
};

}  // namespace ff

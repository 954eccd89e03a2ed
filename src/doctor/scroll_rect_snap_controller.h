#pragma once
// The character carousel of the doctor scene. Sits on a scroll view's
// content node, whose children are the characters: it lays them out in one
// row (or column) of equal cells, shows one cell at a time, glides the list
// onto the nearest character once it is let go and has slowed down, scales
// the characters by their distance from the centre, and dims the backward /
// forward arrows at the ends.
//
// Positions are the content's local position along the list axis, in the
// units of the scroll view (canvas units). The content should be anchored at
// the scroll view's centre so that its local position is its anchored one.
//
// Scene faults (no scroll view on the parent, no grid layout on the node,
// fewer than two characters) are logged once at creation and leave the list
// alone; a missing arrow is logged and the list works without it.
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/ref.h"
#include "platform/scene/registry.h"

namespace ff {

class GridLayout;
class ScrollView;

class ScrollRectSnapController : public Component {
  public:
    // Below this speed along the list axis (units per second) a list let go
    // snaps to its nearest character.
    static constexpr float kSnapSpeed = 100;
    // How long an arrow tap locks out the next tap and touches (seconds).
    static constexpr float kArrowLockTime = 0.4f;
    static constexpr float kInactiveArrowAlpha = 0.3f;

    std::vector<float> snapPositions;
    float cellSizeX = 0;
    float cellSizeY = 0;
    float spacing = 0;
    float currentCharCheckTemp = 0;  // half a step: (cell size + spacing) / 2
    Vec3 newLerpPosition{0, 0, 0};
    bool lerping = false;
    float lerpingSpeed = 0.2f;  // share of the remaining way per frame, 0..1
    bool holdingRect = false;
    float focusedElementScale = 1;
    float unfocusedElementsScale = 0.7f;
    std::vector<NodeRef> listOfCharacters;
    bool horizontalList = true;
    NodeRef backwardButton;  // each arrow carries an Image and a Button
    NodeRef forwardButton;
    bool buttonPressed = false;
    int currentCharacter = 0;

    static void describe(TypeInfo<ScrollRectSnapController>& t);

    void onCreate() override;
    void onFrame() override;

    // Glides to the character at the current position and makes it current;
    // beyond an end of the list it does nothing.
    void SetLerpPositionToClosestSnapPoint();
    // Makes the character at the current position current (nothing beyond an end).
    void SetCurrentCharacter();
    // Full colour and interactable / dimmed and not interactable.
    void SetButtonActive(Node* button);
    void SetButtonInactive(Node* button);
    // Glide one character back / on, unless at that end or an arrow was
    // used less than kArrowLockTime ago.
    void BackwardButtonPressed();
    void ForwardButtonPressed();
    Routine ButtonPressed();

  private:
    int axis() const { return horizontalList ? 0 : 1; }
    float cellAlongAxis() const { return horizontalList ? cellSizeX : cellSizeY; }
    float position() const;  // p
    // The content position along the axis at which character k is centred.
    float centringPosition(int k) const;
    // Index into snapPositions whose interval holds p, or -1.
    int snapIndexAt(float p) const;
    int characterOfSnap(int i) const;
    void arrange(GridLayout& grid);
    void scaleAroundCurrent(float p);
    void finishGlide();
    void showArrows(float p);
    void moveBy(int characters);
    void setScale(int k, float scale);
    bool checkArrow(Node* arrow, const char* field) const;

    Ref<ScrollView> scrollView_;
    bool ready_ = false;  // arranged; false after a scene fault
};

}  // namespace ff

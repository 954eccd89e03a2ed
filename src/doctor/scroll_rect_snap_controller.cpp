/*
 * Runs a list of characters that scrolls along one axis and comes to rest with one of them
 * centred. onCreate lays out the grid and computes a snap position per character; after that
 * onFrame drives everything from the content's position: it picks the current character, starts a
 * glide when the list is slow and free, scales the characters and sets the arrows. The arrow
 * methods aim the same glide at a neighbour and lock further taps for a while.
 */
#include "doctor/scroll_rect_snap_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/base/input.h"
#include "platform/base/log.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"

namespace ff {
namespace {

// Closer than this (units) to its target a glide ends on it.
constexpr float kGlideEndDistance = 1;
// Snap intervals reach this far below their half step, so neighbours overlap.
constexpr float kSnapOverlap = 1;

// Resizes a rectangle whose anchors meet on both axes.
void setRectSize(Node& n, Vec2 size) {
    Vec2 parentSize = n.parent() && n.parent()->hasRect() ? n.parent()->rectSize() : Vec2{0, 0};
    n.rect().setSize(parentSize, size);
}

void warn(const Node& n, const std::string& what) {
    Log::warning("ScrollRectSnapController: " + n.path() + " " + what +
                 "; the list is left as it is");
}

}  // namespace

void ScrollRectSnapController::describe(TypeInfo<ScrollRectSnapController>& t) {
    using S = ScrollRectSnapController;
    t.field("snapPositions", &S::snapPositions)
        .field("cellSizeX", &S::cellSizeX)
        .field("cellSizeY", &S::cellSizeY)
        .field("spacing", &S::spacing)
        .field("currentCharCheckTemp", &S::currentCharCheckTemp)
        .field("newLerpPosition", &S::newLerpPosition)
        .field("lerping", &S::lerping)
        .field("lerpingSpeed", &S::lerpingSpeed)
        .field("holdingRect", &S::holdingRect)
        .field("focusedElementScale", &S::focusedElementScale)
        .field("unfocusedElementsScale", &S::unfocusedElementsScale)
        .field("listOfCharacters", &S::listOfCharacters)
        .field("horizontalList", &S::horizontalList)
        .field("backwardButton", &S::backwardButton)
        .field("forwardButton", &S::forwardButton)
        .field("buttonPressed", &S::buttonPressed)
        .field("currentCharacter", &S::currentCharacter)
        .method("SetLerpPositionToClosestSnapPoint", &S::SetLerpPositionToClosestSnapPoint)
        .method("SetCurrentCharacter", &S::SetCurrentCharacter)
        .method("SetButtonActive", &S::SetButtonActive)
        .method("SetButtonInactive", &S::SetButtonInactive)
        .method("BackwardButtonPressed", &S::BackwardButtonPressed)
        .method("ForwardButtonPressed", &S::ForwardButtonPressed)
        .routine("ButtonPressed", &S::ButtonPressed);
}

void ScrollRectSnapController::onCreate() {
    // These three are also fields in describe; the list starts from rest at character 0 whatever
    // was set there.
    currentCharacter = 0;
    lerping = false;
    buttonPressed = false;

    Node& content = *node();
    Node* view = content.parent();
    scrollView_ = view ? view->get<ScrollView>() : nullptr;
    auto* grid = get<GridLayout>();
    if (!scrollView_) return warn(content, "has no scroll view on its parent");
    if (!grid) return warn(content, "has no grid layout");
    if (content.childCount() < 2) return warn(content, "needs at least two characters");
    // The results are ignored on purpose: a faulty arrow is logged, and the list still works
    // because SetButtonActive and SetButtonInactive cope with missing pieces.
    checkArrow(backwardButton, "backwardButton");
    checkArrow(forwardButton, "forwardButton");
    arrange(*grid);
    // Set last. While it is false, after an early return above, onFrame and moveBy do nothing,
    // since the scroll view and snap positions may not be there.
    ready_ = true;
}

bool ScrollRectSnapController::checkArrow(Node* arrow, const char* field) const {
    if (arrow && arrow->get<Image>() && arrow->get<Button>()) return true;
    Log::warning("ScrollRectSnapController: " + node()->path() + " " + field +
                 (arrow ? " lacks an image or a button" : " is not set") +
                 "; that arrow keeps its look");
    return false;
}

void ScrollRectSnapController::arrange(GridLayout& grid) {
    Node& content = *node();
    const int a = axis();
    // A cell size set on the grid wins and is copied to the fields; the fields fill in only for a
    // grid left at (0, 0).
    if (grid.cellSize == Vec2{0, 0}) {
        grid.cellSize = {cellSizeX, cellSizeY};
    } else {
        cellSizeX = grid.cellSize.x;
        cellSizeY = grid.cellSize.y;
    }
    // The viewport becomes exactly one cell large.
    setRectSize(*content.parent(), grid.cellSize);

    scrollView_->horizontal = horizontalList;
    scrollView_->vertical = !horizontalList;
    grid.constraint =
        horizontalList ? GridLayout::Constraint::OneRow : GridLayout::Constraint::OneColumn;

    // A grid spacing of (0, 0) means "not set there": the field's value stands.
    if (grid.spacing[a] != 0) spacing = grid.spacing[a];
    grid.spacing = {0, 0};
    grid.spacing[a] = spacing;

    const float c = cellAlongAxis();
    currentCharCheckTemp = (c + spacing) * 0.5f;

    snapPositions.clear();
    listOfCharacters.clear();
    for (const auto& child : content.children()) listOfCharacters.push_back(child.get());
    const int n = static_cast<int>(listOfCharacters.size());

    const float length = n * c + (n - 1) * spacing;
    Vec2 size = grid.cellSize;
    size[a] = length;
    setRectSize(content, size);
    Vec2 start = content.anchoredPosition();
    // For three cells of 100 with spacing 20 the length is 340, so a row starts at 300 and a
    // column at -300, each towards character 0.
    start[a] = horizontalList ? length - 2 * spacing : -(length - 2 * spacing);
    content.setAnchoredPosition(start);

    const float step = 2 * currentCharCheckTemp;
    // In the same example the positions are 170 - 50 = 120, then 0 and -120: falling, one step of
    // 120 apart and symmetric about 0.
    snapPositions.push_back(length / 2 - c / 2);
    for (int i = 1; i < n; ++i) snapPositions.push_back(snapPositions.back() - step);
    for (int k = 0; k < n; ++k) setScale(k, k == 0 ? focusedElementScale : unfocusedElementsScale);
}

float ScrollRectSnapController::position() const {
    return node()->localPosition()[axis()];
}

float ScrollRectSnapController::centringPosition(int k) const {
    float snap = snapPositions[static_cast<std::size_t>(k)];
    // The symmetry about 0 makes the negated value the position for a column: character 0 of three
    // centres at -120, the last snap position.
    return horizontalList ? snap : -snap;
}

int ScrollRectSnapController::snapIndexAt(float p) const {
    const float h = currentCharCheckTemp;
    // With half step 60, position 120 takes 59 to 180 and position 0 takes -61 to 60, lower ends
    // excluded. At 59.5 both match and the earlier index wins; at 200 none does and the result is
    // -1.
    for (std::size_t i = 0; i < snapPositions.size(); ++i)
        if (snapPositions[i] - h - kSnapOverlap < p && p <= snapPositions[i] + h)
            return static_cast<int>(i);
    return -1;
}

int ScrollRectSnapController::characterOfSnap(int i) const {
    return horizontalList ? i : static_cast<int>(snapPositions.size()) - 1 - i;
}

void ScrollRectSnapController::SetCurrentCharacter() {
    int i = snapIndexAt(position());
    if (i >= 0) currentCharacter = characterOfSnap(i);
}

void ScrollRectSnapController::SetLerpPositionToClosestSnapPoint() {
    int i = snapIndexAt(position());
    if (i < 0) return;
    currentCharacter = characterOfSnap(i);
    newLerpPosition = {0, 0, 0};
    // The snap position is used unchanged because i counts snap positions; moveBy starts from a
    // character and so needs centringPosition.
    newLerpPosition[axis()] = snapPositions[static_cast<std::size_t>(i)];
    lerping = true;
}

void ScrollRectSnapController::onFrame() {
    if (!ready_) return;
    Node& content = *node();
    // A press anywhere counts as holding the list, except during the arrow lock, where it would
    // cancel the arrow's glide. The target becomes the present position, so a running glide ends
    // where the finger caught it.
    if ((Input::getMouseButtonDown(0) || Input::getMouseButton(0)) && !buttonPressed) {
        holdingRect = true;
        SetCurrentCharacter();
        newLerpPosition = content.localPosition();
    }
    if (Input::getMouseButtonUp(0)) holdingRect = false;

    // Otherwise the current character follows the position. After an arrow tap it therefore
    // returns to the old character until the glide has passed about halfway.
    if (!lerping && !holdingRect && std::abs(scrollView_->velocity()[axis()]) < kSnapSpeed)
        SetLerpPositionToClosestSnapPoint();
    else
        SetCurrentCharacter();

    scaleAroundCurrent(position());

    if (lerping) {
        // lerpingSpeed is the share of the remaining way covered per frame: at 0.1, a distance of
        // 120 shrinks by 12, then by 10.8. The steps keep getting smaller, hence the end distance
        // below.
        Vec3 pos = lerpClamped(content.localPosition(), newLerpPosition, lerpingSpeed);
        content.setLocalPosition(pos);
        if (glm::length(pos - newLerpPosition) < kGlideEndDistance) finishGlide();
    }
    showArrows(position());
}

void ScrollRectSnapController::scaleAroundCurrent(float p) {
    const float f = focusedElementScale, u = unfocusedElementsScale;
    const float step = 2 * currentCharCheckTemp;
    const int n = static_cast<int>(listOfCharacters.size());
    for (int k = currentCharacter - 1; k <= currentCharacter + 1; ++k) {
        if (k < 0 || k >= n) continue;
        float d = std::abs(p - centringPosition(k));
        // Falls evenly from f when centred to u one step away: with f = 1, u = 0.6 and step 120, a
        // distance of 60 gives 0.8. The maximum keeps it from dropping below u.
        setScale(k, std::max(u, std::abs(f - d * (f - u) / step)));
    }
}

void ScrollRectSnapController::finishGlide() {
    node()->setLocalPosition(newLerpPosition);
    // Leftover velocity could carry the content off the spot it has just reached.
    scrollView_->setVelocity({0, 0});
    lerping = false;
    // scaleAroundCurrent touches just the current character and its neighbours, so those farther
    // off may still have a scale from an earlier moment.
    for (int k = 0; k < static_cast<int>(listOfCharacters.size()); ++k)
        if (k != currentCharacter) setScale(k, unfocusedElementsScale);
}

void ScrollRectSnapController::showArrows(float p) {
    const float half = spacing / 2;
    // With positions 120 to -120 and spacing 20, the last end begins at -110 and the first at 110.
    bool atLast = p <= snapPositions.back() + half;
    bool atFirst = p >= snapPositions.front() - half;
    // A column runs the other way: its last snap position shows character 0.
    Node* lastEndArrow = horizontalList ? forwardButton : backwardButton;
    Node* firstEndArrow = horizontalList ? backwardButton : forwardButton;
    atLast ? SetButtonInactive(lastEndArrow) : SetButtonActive(lastEndArrow);
    atFirst ? SetButtonInactive(firstEndArrow) : SetButtonActive(firstEndArrow);
}

void ScrollRectSnapController::setScale(int k, float scale) {
    listOfCharacters[static_cast<std::size_t>(k)]->setLocalScale({scale, scale, 1});
}

void ScrollRectSnapController::SetButtonActive(Node* button) {
    if (!button) return;
    // Replaces the whole colour, so a tint set on the arrow is lost. showArrows repeats this each
    // frame.
    if (auto* image = button->get<Image>()) image->color = {1, 1, 1, 1};
    if (auto* b = button->get<Button>()) b->interactable = true;
}

void ScrollRectSnapController::SetButtonInactive(Node* button) {
    if (!button) return;
    if (auto* image = button->get<Image>()) image->color = {1, 1, 1, kInactiveArrowAlpha};
    if (auto* b = button->get<Button>()) b->interactable = false;
}

void ScrollRectSnapController::BackwardButtonPressed() {
    if (currentCharacter == 0 || buttonPressed) return;
    moveBy(-1);
}

void ScrollRectSnapController::ForwardButtonPressed() {
    // The cast comes before the subtraction, so an empty list gives -1 and returns here instead of
    // wrapping round.
    if (currentCharacter >= static_cast<int>(listOfCharacters.size()) - 1 || buttonPressed) return;
    moveBy(1);
}

void ScrollRectSnapController::moveBy(int characters) {
    if (!ready_) return;
    // Set after the ready_ test, so that a list that never got ready is not left locked.
    buttonPressed = true;
    currentCharacter += characters;
    Vec3 here = node()->localPosition();
    newLerpPosition = {0, 0, 0};
    newLerpPosition[axis()] = centringPosition(currentCharacter);
    // Keeps the place across the scroll axis, whereas a snap glide aims at 0 there.
    newLerpPosition[1 - axis()] = here[1 - axis()];
    lerping = true;
    startRoutine(&ScrollRectSnapController::ButtonPressed);
}

Routine ScrollRectSnapController::ButtonPressed() {
    // The lock ends by time alone, whether or not the glide has arrived.
    co_await wait(kArrowLockTime);
    buttonPressed = false;
}

}  // namespace ff

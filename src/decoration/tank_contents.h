#pragma once
// What the decoration scene's fish buttons, manager and tutorial share:
// adding one fish to the tank, and switching list buttons on or off together
// with the buttons on their overlay children.
#include <cstddef>
#include <string>

#include "platform/scene/node.h"

namespace ff {

// Makes a copy of the fish template `templateName`, puts it last under
// `tank` with scale (1, 1, 1) and starts it swimming from a random spot.
// Counts it in slot `kind` of the fish counts (logging "Fish added <n>")
// unless the saved tank is being rebuilt or the tutorial has not ended.
// A counted fish that would take the tank past kMaxTankFish is not made:
// the locked sound and the gentle "full" cue play instead. A fish added by
// the player (not rebuilt) is heard arriving.
// Returns the fish, or nullptr when none was made.
Node* addFishToTank(const std::string& templateName, Node* tank, int kind);

inline constexpr std::size_t kOverlayChild = 1;  // of a list button
inline constexpr const char* kTankFullSound = "TankFull";

// The list button on `buttonNode` and the one on its overlay child.
void setListButtonInteractable(Node* buttonNode, bool interactable);

inline constexpr const char* kFooterButtons[] = {
    "Canvas/Footer/FreeCoinsButton", "Canvas/Footer/ClearButton", "Canvas/Footer/HomeButtonCheck"};

// Every list button under both holders and the footer's buttons (a missing
// holder or button is skipped).
void setDecorationControls(Node* fishButtons, Node* decoButtons, bool interactable);

}  // namespace ff

#pragma once
// The decoration scene's tank: rebuilds it from the saved fish counts and
// decoration choices when the scene opens, adds fish, shows decorations in
// their place holders and clears the tank.
//
// Fish kind p is fishPrefabs[p], the fish button at position p and the
// fish's siblingIndex; decoration d is decoSprites[d], the decoration button
// at position d, and belongs to place holder d / itemsPerPlaceHolder.
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/registry.h"
#include "platform/ui/sprite.h"

namespace ff {

class DecorationManager : public Component {
  public:
    static constexpr const char* kTankPath = "Canvas/MainFishTank/InsideTank";
    static constexpr const char* kSandPath = "Canvas/MainFishTank/InsideTank/Sand";
    static constexpr std::size_t kPlaceHoldersChild = 0;  // of fishParent
    // Scene fields, in declaration order.
    Node* fishButtonsHolder = nullptr;
    Node* decosButtonsHolder = nullptr;    // child 1 of each button is its overlay
    std::vector<std::string> fishPrefabs;  // fish template names, in kind order
    Node* fishParent = nullptr;            // the tank; the other children are fish
    Node* clone = nullptr;                 // the fish made last
    Sprite emptySprite;                    // a place holder after clearing
    std::vector<Sprite> decoSprites;       // decoration index to picture
    std::vector<Node*> decoPlaceHolders;   // the tank's child 0's children, in order
    int itemsPerPlaceHolder = 4;

    static void describe(TypeInfo<DecorationManager>& t);

    void onStart() override;

    // Shows decoration `spriteIndex` in its place holder and records it
    // (unless rebuilding), then makes every decoration button available but
    // those of the decorations now shown.
    void SetDeco(int spriteIndex);
    // Adds one fish of kind `prefabIndex` (see addFishToTank).
    void InstantiateFishPrefab(int prefabIndex);
    // Removes every fish, empties every place holder and zeroes the counts.
    // The decoration buttons become available again too: nothing is shown.
    void ClearTank();
    // Rebuilds the saved tank (one decoration per frame, then one fish kind
    // per frame), then starts the tutorial on a first visit.
    Routine LoadScene();

  private:
    void refreshDecoButtons();
};

}  // namespace ff

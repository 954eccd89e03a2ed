#pragma once
// The decoration scene's tank: rebuilds it from the saved fish counts and
// decoration choices when the scene opens, adds fish, shows decorations in
// their place holders and clears the tank.
//
// Fish kind p and decoration d are the catalog's entries at those
// positions: fishPrefabs and decoSprites are read from it, and the place
// holders are the children of the tank's first child that the catalog's
// places name. A list button is the entry its ShopItem names.
#include <string>
#include <vector>

#include "core/catalog.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"
#include "platform/ui/sprite.h"

namespace ff {

class DecorationManager : public Component {
  public:
    static constexpr const char* kPath = "Canvas/DecorationManager";
    static constexpr const char* kTankPath = "Canvas/MainFishTank/InsideTank";
    static constexpr const char* kSandPath = "Canvas/MainFishTank/InsideTank/Sand";
    static constexpr std::size_t kPlaceHoldersChild = 0;  // of fishParent
    // Scene fields, in declaration order.
    NodeRef fishButtonsHolder;
    NodeRef decosButtonsHolder;  // child 1 of each button is its overlay
    NodeRef fishParent;          // the tank; the other children are fish
    NodeRef clone;               // the fish made last
    Sprite emptySprite;          // a place holder after clearing
    // From the catalog, in its order.
    std::vector<std::string> fishPrefabs = fishTemplates(Catalog::current());
    std::vector<Sprite> decoSprites = decorationPictures(Catalog::current());
    std::vector<NodeRef> decoPlaceHolders;  // found when created

    static void describe(TypeInfo<DecorationManager>& t);

    void onCreate() override;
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

    static std::vector<std::string> fishTemplates(const Catalog& c);
    static std::vector<Sprite> decorationPictures(const Catalog& c);

  private:
    void refreshDecoButtons();
};

}  // namespace ff

#pragma once
// The cleaning mode's screen sequence: ten screens empty the tank and fill
// it again, each bringing one tool (or the decorations) into play. Tools
// find this component on the scene object "CleaningManager" and call
// activateNextScreen when their work is done. It also keeps the counts of
// decorations and stains still to be handled, shared by the whole scene.
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/registry.h"

namespace ff {

class CleaningManager : public Component {
  public:
    // Scene fields, in declaration order.
    // Tools by position: 0 net, 1 water bucket, 2 shovel, 4 sponge, 5 shower;
    // an element named "Bucket" stays active and is never addressed.
    std::vector<NodeRef> playerObjects;
    std::vector<NodeRef> fishes;      // in the order the net brings them back
    std::vector<NodeRef> decosList;   // each with a UIGroup and a TriggerArea
    std::vector<NodeRef> stainList;   // each with a TriggerArea
    Vec3 itemSpawnPosition{0, 0, 0};  // local position of every arriving tool

    // Shared by all components of the scene; set by ResetCounters.
    static inline int numOfDecos = 0;
    static inline int numOfStains = 0;

    static constexpr const char* kPath = "CleaningManager";
    // The big bucket the tools and the decorations go to.
    static constexpr const char* kBigBucketPath = "Canvas/PlayerObjects/Bucket";
    // The manager on kPath; nullptr if the scene has none.
    static CleaningManager* ofScene();

    static void describe(TypeInfo<CleaningManager>& t);

    // Shows the screen at the current index (0 to 9), then moves the index
    // on by one; other indexes only log, and still move it on.
    void activateNextScreen();
    // Counters from the list sizes; enables the stains' trigger areas.
    void ResetCounters();
    // Keeps every fish 90 units inside its tank's rectangle.
    void SetBordersForFishes();
    // Interactable and touch flags of the decorations' UI groups, and
    // their trigger areas.
    void DecosClickableStatus(bool status);
    // Opacity of the decorations' UI groups: 0 hides, 1 shows.
    void DecosVisibleStatus(int status);

    // The screen the next activateNextScreen shows.
    int nextScreenIndex() const { return indexOfNextScreen; }

    void onStart() override;

  private:
    // Activates the tool, places it at itemSpawnPosition and plays `state`
    // on its first child's animator.
    void bringTool(std::size_t index, std::string_view state);
    // Lights the soft outline of each decoration's place, so a child sees
    // where each one goes back in; a decoration settling puts its own out.
    void showPlaceOutlines();

    int indexOfNextScreen = 0;
};

}  // namespace ff

#pragma once
// The two glass tools of the emptied tank, told apart by their node's name.
// The sponge ("SpongeHolder") foams each stain it is held over, a step of
// opacity per physics step, until the foam covers it; the shower
// ("ShowerHolder") then fades stain and foam together until they are gone.
// Each tool ends its screen on the last stain, counted through
// CleaningManager::numOfStains.
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/registry.h"

namespace ff {

class CleaningManager;
class Image;

class SpongeAndShower : public Component {
  public:
    // Scene fields, in declaration order.
    float draggingSpeed = 0;     // follow factor per second
    Vec3 offsetVector{0, 0, 0};  // screen pixels added to the touch
    float showerIntensity = 0;   // opacity change per physics step of contact
    NodeRef showerParticles;     // shown while the shower is held
    float topMarker = 0.7f;      // highest drag point, as a fraction of the screen height

    static void describe(TypeInfo<SpongeAndShower>& t);

    // Ends the tool's screen: the next one, and the tool leaves.
    void SetNextScreen();

    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onTouchDown() override;
    void onTouchUp() override { letGo(); }
    void onPause(bool /*paused*/) override { letGo(); }
    // A tool that leaves while still held never hears the release: it lets
    // go here, so that its looping sound and particles do not stay on.
    void onDisable() override { letGo(); }
    void onFrame() override;
    void onContactStay(TriggerArea& other) override;
    void onContactEnd(TriggerArea& other) override;

  private:
    bool isSponge() const;
    bool isShower() const;
    void letGo();
    // One physics step of each tool over a stain.
    void scrub(TriggerArea& stain, Image& foam);
    void rinse(TriggerArea& stain, Image& dirt, Image& foam);
    // The foam covers the stain: shown in full, the stain's contact off,
    // counted once; the last one sends the sponge away.
    void finishFoam(TriggerArea& stain, Image& foam);
    bool counted(const TriggerArea& stain) const;
    void leave(const char* awayState, float delay);

    Ref<CleaningManager> cleaningManager;
    Color fadeAmount{0, 0, 0, 0};  // only the opacity changes
    bool isHoldingItem = false;
    // Stains the sponge has counted since it came in. Disabling a stain's
    // contact reports its end, and the last stain's ResetCounters switches
    // the contacts on again before that report arrives: without this the
    // report would count the stain a second time.
    std::vector<const Node*> foamedStains;
};

}  // namespace ff

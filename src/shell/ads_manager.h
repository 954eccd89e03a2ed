#pragma once
// The game's one link to the advertising service, on the kept-alive node
// "AdsManager": keeps a rewarded video loaded, shows it on request and
// remembers what to run when its reward is earned.
#include <functional>
#include <mutex>
#include <string>

#include "platform/ad_service.h"
#include "platform/registry.h"

namespace ff {

class AdsManager : public Component {
  public:
    static constexpr int kRewardCoins = 100;

    std::string advertAppId;
    std::string videoAdUnitId;
    RewardedVideo* rewardedVideo = nullptr;
    AdRequest videoRequest;

    // The cached manager, else the first found in the loaded scenes; never made.
    static AdsManager* Instance();

    // Shows a video, or (none loaded) starts a load and says "Video not
    // ready". `action` replaces any earlier one and runs on the reward.
    void ShowVideoReward(std::function<void()> action);
    // Main thread only: the free coins for the open pop-up, then a save.
    void VideoRewarded();

    static void describe(TypeInfo<AdsManager>& t);
    void onCreate() override;
    void onDestroy() override;

  private:
    void requestVideo();
    void subscribe();

    // The rewarded event may come on another thread than ShowVideoReward.
    std::mutex actionMutex_;
    std::function<void()> action_;
    static AdsManager* instance_;
};

}  // namespace ff

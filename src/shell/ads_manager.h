#pragma once
// The game's one link to the advertising service, on the kept-alive node
// "AdsManager": keeps a rewarded video loaded, shows it on request and
// remembers what to run when its reward is earned.
#include <atomic>
#include <functional>
#include <mutex>
#include <string>

#include "platform/scene/registry.h"
#include "platform/services/ad_service.h"

namespace ff {

class AdsManager : public Component {
  public:
    static constexpr int kRewardCoins = 100;

    std::string advertAppId;
    std::string videoAdUnitId;
    // The card pays at most this often in any hour (free_coins_limit.h).
    int freeCoinsPerHour = 3;
    RewardedVideo* rewardedVideo = nullptr;
    AdRequest videoRequest;

    // The cached manager, else the first found in the loaded scenes; never made.
    static AdsManager* Instance();

    // Raised by the rewarded event, which may come on another thread.
    std::atomic<bool> isReward = false;

    // Shows a video, or (none loaded) starts a load and says "Video not
    // ready". `action` replaces any earlier one and runs on the reward.
    void ShowVideoReward(std::function<void()> action);
    // Only raises isReward; safe from any thread.
    void OnReward();
    // Main thread only: the free coins for the open pop-up (or for a video
    // whose scene has gone), shown in the current scene, then a save.
    void VideoRewarded();
    // Main thread only: the scene that asked for the video has gone; its
    // reward is still paid when it comes.
    void requesterGone() { requesterGone_ = true; }
    // The card has paid freeCoinsPerHour times within the last hour.
    bool freeCoinsUsedUp() const;

    static void describe(TypeInfo<AdsManager>& t);
    void onCreate() override;
    void onDestroy() override;
    // On a regain after a reward, grants it; every change clears the flag.
    void onFocus(bool focused) override;

  private:
    void requestVideo();
    void subscribe();

    // The rewarded event may come on another thread than ShowVideoReward.
    std::mutex actionMutex_;
    std::function<void()> action_;
    bool requesterGone_ = false;
    // The card was closed before it paid; raised on the service's thread.
    std::atomic<bool> closedEarly_ = false;
    static AdsManager* instance_;
};

}  // namespace ff

#pragma once
// The advertising service as the game uses it: initialise with the game's
// application identifier, then one shared rewarded-video object that loads,
// answers whether a video is ready, and shows it.
//
// Its events may arrive on any thread. Handlers must not touch nodes or game
// state; they may log, start a load, or set a flag for the main thread.
#include <functional>
#include <string>

namespace ff {

// An ad request; the game asks with no options.
struct AdRequest {};

struct AdReward {
    std::string type;
    double amount = 0;
};

class RewardedVideo {
  public:
    virtual ~RewardedVideo() = default;
    // Starts loading a video; `onLoaded` or `onFailedToLoad` follow.
    virtual void load(const AdRequest& request, const std::string& unitId) = 0;
    virtual bool isLoaded() const = 0;
    // Shows the loaded video; nothing when none is loaded.
    virtual void show() = 0;

    // The seven events. Empty ones are skipped.
    std::function<void()> onLoaded;
    std::function<void(const std::string& message)> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void()> onStarted;
    std::function<void(const AdReward& reward)> onRewarded;
    std::function<void()> onClosed;
    std::function<void()> onLeftApplication;
};

class AdService {
  public:
    virtual ~AdService() = default;
    virtual void initialize(const std::string& appId) = 0;
    virtual RewardedVideo& rewardedVideo() = 0;

    // The current engine's service; nullptr when it has none.
    static AdService* current();
};

}  // namespace ff

#pragma once
// The advertising service the game ships with. It has no network and
// collects nothing: its only "video" is a card for this game, shown over
// everything, marked as an advert, with a countdown and a close control
// that works at once. The reward comes only when the countdown has run out.
#include <string>

#include "platform/scene/engine.h"
#include "platform/scene/ref.h"
#include "platform/services/ad_service.h"

namespace ff {

class LocalAdService : public EngineSystem, public AdService, public RewardedVideo {
  public:
    static constexpr const char* kCardTemplate = "AdCard";
    static constexpr const char* kCountdownPath = "Card/Countdown/Seconds";

    // --- settings
    float loadSeconds = 0.5f;       // engine seconds from load() to loaded
    float countdownSeconds = 5.0f;  // unscaled seconds until the reward is earned
    bool failLoads = false;         // loads fail with kFailMessage instead
    static constexpr const char* kFailMessage = "No video available";

    void initialize(const std::string& appId) override;
    RewardedVideo& rewardedVideo() override { return *this; }

    void load(const AdRequest& request, const std::string& unitId) override;
    bool isLoaded() const override { return loaded_; }
    // Puts the card up, then the game loses focus.
    void show() override;
    bool showing() const { return card_ != nullptr; }
    float secondsLeft() const { return secondsLeft_; }
    // Takes the card down, sends closed, then the game regains focus.
    void close();

    // The card is modal: while it shows, the back key closes it and reaches
    // nothing underneath (touch runs before any component's frame).
    void touch(Engine& engine) override;
    void animate(Engine& engine) override;
    void nodeDeactivated(Engine& engine, Node& node) override;

  private:
    void tickLoad();
    void tickCountdown();
    static void fire(const std::function<void()>& event);

    std::string appId_;
    bool loading_ = false;
    double loadDue_ = 0;
    bool loaded_ = false;
    NodeRef card_;
    float secondsLeft_ = 0;
    bool rewarded_ = false;
};

}  // namespace ff

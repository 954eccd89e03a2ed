/*
 * Requests, results and payment come at different times, and the fields carry one to the next.
 * onCreate hooks the handlers and starts the first load, ShowVideoReward stores the action and
 * shows the video, and the service's reward event runs that action. OnReward just raises isReward;
 * the coins come from VideoRewarded, which onFocus calls when focus returns with that flag up.
 * isReward and closedEarly_ are atomic, and the action has a mutex, because events may come on
 * another thread.
 */
#include "shell/ads_manager.h"

#include "core/global_variables.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "platform/services/translation.h"
#include "platform/ui/label.h"
#include "shell/cached_instance.h"
#include "shell/free_coins_limit.h"
#include "shell/free_coins_pop_up.h"
#include "shell/menu_manager.h"

namespace ff {
// Filled by the first Instance() call that finds a manager, not by onCreate.
AdsManager* AdsManager::instance_ = nullptr;

void AdsManager::describe(TypeInfo<AdsManager>& t) {
    t.field("advertAppId", &AdsManager::advertAppId)
        .field("videoAdUnitId", &AdsManager::videoAdUnitId)
        .field("freeCoinsPerHour", &AdsManager::freeCoinsPerHour)
        .method("OnReward", &AdsManager::OnReward)
        .method("VideoRewarded", &AdsManager::VideoRewarded);
}

AdsManager* AdsManager::Instance() {
    return cachedInstance(instance_);
}

void AdsManager::onCreate() {
    node()->setName("AdsManager");
    node()->keepAlive();
    AdService* service = AdService::current();
    if (!service) {
        Log::warning("No advertising service");
        // rewardedVideo stays nullptr, which the other methods check; a request then takes the
        // "Video not ready" path.
        return;
    }
    service->initialize(advertAppId);
    rewardedVideo = &service->rewardedVideo();
    // Before the first load, so that its result finds the handlers in place.
    subscribe();
    videoRequest = AdRequest{};
    rewardedVideo->load(videoRequest, videoAdUnitId);
}

void AdsManager::onDestroy() {
    if (rewardedVideo) {
        // The service outlives us; leave it no handler pointing here.
        RewardedVideo& v = *rewardedVideo;
        v.onLoaded = v.onOpening = v.onStarted = v.onClosed = v.onLeftApplication = nullptr;
        v.onFailedToLoad = nullptr;
        v.onRewarded = nullptr;
    }
    // The cached manager may be another one, whose entry must stay.
    if (instance_ == this) instance_ = nullptr;
}

// The handlers may run on any thread: they log, load, or run the action.
void AdsManager::subscribe() {
    RewardedVideo& v = *rewardedVideo;
    v.onLoaded = [] { Log::info("HandleRewardBasedVideoLoaded event received"); };
    v.onFailedToLoad = [](const std::string& message) {
        Log::info("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
    };
    v.onOpening = [] { Log::info("HandleRewardBasedVideoOpened event received"); };
    v.onStarted = [] { Log::info("HandleRewardBasedVideoStarted event received"); };
    // The action is copied under the lock and run outside it: std::mutex is not recursive, so an
    // action that called ShowVideoReward would otherwise deadlock.
    v.onRewarded = [this](const AdReward&) {
        std::function<void()> action;
        {
            std::lock_guard lock(actionMutex_);
            action = action_;
        }
        if (action) action();
    };
    v.onClosed = [this] {
        Log::info("HandleRewardBasedVideoClosed event received");
        // With isReward still down at closing, onFocus will show the hint instead of paying.
        if (!isReward) closedEarly_ = true;
        requestVideo();
    };
    v.onLeftApplication = [] { Log::info("HandleRewardBasedVideoLeftApplication event received"); };
}

void AdsManager::requestVideo() {
    if (!rewardedVideo) return;
    rewardedVideo->load(AdRequest{}, videoAdUnitId);
}

bool AdsManager::freeCoinsUsedUp() const {
    return free_coins::usedUp(freeCoinsPerHour);
}

void AdsManager::ShowVideoReward(std::function<void()> action) {
    // At the limit the new action is dropped and any stored one stays as it was.
    if (freeCoinsUsedUp()) {
        Log::info("Free coins used up for now: " + std::to_string(freeCoinsPerHour) +
                  " in the last hour");
        if (FreeCoinsPopUp* popUp = FreeCoinsPopUp::ofScene()) popUp->showLater();
        return;
    }
    {
        std::lock_guard lock(actionMutex_);
        action_ = std::move(action);
    }
    // A mark left by an earlier scene must not let this request pay without its pop-up.
    requesterGone_ = false;
    if (rewardedVideo && rewardedVideo->isLoaded()) {
        rewardedVideo->show();
        return;
    }
    requestVideo();
    if (MenuManager* menu = MenuManager::ofScene())
        menu->ShowPopUpMessage("Video not ready", "Please try again later.");
}

void AdsManager::OnReward() {
    isReward = true;
}

// A reward takes precedence over an early close. Losing focus clears isReward alone; closedEarly_
// and requesterGone_ last until focus returns, and requesterGone_ is cleared after VideoRewarded
// has read it.
void AdsManager::onFocus(bool focused) {
    if (focused && isReward) {
        VideoRewarded();
    } else if (focused && closedEarly_) {
        // No coins, and no words to say why: show that the card must run to its end.
        FreeCoinsPopUp* popUp = FreeCoinsPopUp::ofScene();
        if (popUp && popUp->node()->activeInHierarchy()) popUp->showWatchToTheEnd();
    }
    if (focused) closedEarly_ = false;
    isReward = false;
    if (focused) requesterGone_ = false;
}

void AdsManager::VideoRewarded() {
    Log::info("------VideoRewarded------");
    Node* popUps = Engine::current().find("Canvas/PopUps");
    Node* freeCoins = popUps ? popUps->child("PopUpFreeCoins") : nullptr;
    // Pays while the pop-up is open, or without it when the asking scene has gone; otherwise no
    // coins are added and the call ends in the save.
    if ((freeCoins && freeCoins->activeInHierarchy()) || requesterGone_) {
        Log::info("------PopUpFreeCoins------");
        // Added before the message is built, because its text quotes the new total.
        GlobalVariables::addCoins(kRewardCoins, "free coins");
        free_coins::recordPaid();
        if (MenuManager* menu = MenuManager::ofScene())
            menu->ShowPopUpMessage(
                MenuManager::kCoinAwardTitle,
                trFormat("You have added {0} coins to your account. Now you have: {1} coins.",
                         kRewardCoins, GlobalVariables::coins));
        if (Engine::current().sceneName() != "AquariumCleaning") MenuManager::showCoins();
    }
    GlobalVariables::saveNow();
    Log::info("------GlobalVariables------");
}

}  // namespace ff

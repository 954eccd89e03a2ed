/*
 * Plays the part of an advertising service with a timed load and a card built from a template.
 * load() sets a due time that animate() checks; show() uses up the loaded video, and animate()
 * then runs the countdown until the reward. Closing ends the show at any moment, with or without
 * the reward. Handlers are called directly from these methods.
 */
#include "platform/services/local_ad_service.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/scene/node.h"
#include "platform/ui/label.h"

namespace ff {

AdService* AdService::current() {
    return Engine::exists() ? Engine::current().system<AdService>() : nullptr;
}

void LocalAdService::fire(const std::function<void()>& event) {
    if (event) event();
}

void LocalAdService::initialize(const std::string& appId) {
    appId_ = appId;
}

void LocalAdService::load(const AdRequest&, const std::string&) {
    if (loaded_ || loading_) return;
    loading_ = true;
    loadDue_ = Time::time() + loadSeconds;
}

void LocalAdService::show() {
    if (!loaded_ || card_) return;
    Engine& engine = Engine::current();
    card_ = engine.instantiate(kCardTemplate, nullptr);
    if (!card_) return;  // the template logged why; the video stays loaded
    // Used up only now that the card exists; from here a handler may already load the next video.
    loaded_ = false;
    card_->keepAlive();  // a scene change behind it must not leave the game unfocused
    secondsLeft_ = countdownSeconds;
    rewarded_ = false;
    tickCountdown();
    fire(onOpening);
    engine.sendFocus(false);
    fire(onStarted);
}

void LocalAdService::close() {
    if (!card_) return;
    Node* card = card_;
    // Cleared before onClosed, so a handler sees no card showing and a second close() does
    // nothing.
    card_ = nullptr;
    card->destroy();
    fire(onClosed);
    Engine::current().sendFocus(true);
}

void LocalAdService::touch(Engine& engine) {
    if (!card_ || !engine.input().cancelThisFrame) return;
    // Used up here, so later readers of this frame's input do not act on it too.
    engine.input().cancelThisFrame = false;
    close();
}

void LocalAdService::animate(Engine&) {
    tickLoad();
    if (!card_) return;
    secondsLeft_ = std::max(0.0f, secondsLeft_ - Time::unscaledDeltaTime());
    tickCountdown();
}

void LocalAdService::tickLoad() {
    if (!loading_ || Time::time() < loadDue_) return;
    loading_ = false;
    if (failLoads) {
        if (onFailedToLoad) onFailedToLoad(kFailMessage);
        return;
    }
    loaded_ = true;
    fire(onLoaded);
}

void LocalAdService::tickCountdown() {
    // Rounded up: 4.2 seconds left reads "5", and "0" appears only when the time is out.
    if (Node* n = card_->find(kCountdownPath))
        if (auto* label = n->get<Label>())
            label->text = std::to_string(static_cast<int>(std::ceil(secondsLeft_)));
    // At zero this runs every frame while the card stays up; the flag keeps the reward to one per
    // show.
    if (secondsLeft_ > 0 || rewarded_) return;
    rewarded_ = true;
    if (onRewarded) onRewarded(AdReward{"coins", 100});
}

void LocalAdService::nodeDeactivated(Engine&, Node& node) {
    // A card taken down by other means is forgotten here, without onClosed or a focus change.
    if (&node == card_) card_ = nullptr;
}

}  // namespace ff

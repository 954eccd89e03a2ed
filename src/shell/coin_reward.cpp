/*
 * Watches GlobalVariables::coins and animates the counter towards it: a rise starts a celebration,
 * a fall announced by spendTowards() starts a spend. Other code just changes the coins; onFrame
 * notices the difference from target_. from_ and target_ are the ends of the running count and
 * shown_ is the number on screen. elapsed_ and spent_ are the clocks of the two shows, set to -1
 * when they end. Both shows use the same flying coins, so one is ended before the other begins.
 */
#include "shell/coin_reward.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/global_variables.h"
#include "platform/base/time.h"
#include "platform/effects/particle_effect.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "shell/sound_manager.h"

namespace ff {
namespace {

const SoundName kCoinJingle{"CoinJingle"};
const SoundName kFanfare{"Fanfare"};

constexpr float kTau = 6.2831853f;
constexpr float kLandedScale = 0.6f;     // coins shrink as they reach the counter
constexpr float kBounceSeconds = 0.15f;  // the counter's coin swells as each lands
constexpr float kBounce = 0.3f;

float clamp01(float x) {
    return std::clamp(x, 0.0f, 1.0f);
}
// Fast, then slow: halfway in time it is at 0.75, where easeIn is at 0.25.
float easeOut(float p) {
    return 1.0f - (1.0f - p) * (1.0f - p);
}
float easeIn(float p) {
    return p * p;
}

}  // namespace

void CoinReward::describe(TypeInfo<CoinReward>& t) {
    t.field("counter", &CoinReward::counter)
        .field("total", &CoinReward::total)
        .field("count", &CoinReward::count)
        .field("counterCoin", &CoinReward::counterCoin)
        .field("flyingCoins", &CoinReward::flyingCoins)
        .field("confetti", &CoinReward::confetti)
        .field("popUpBodies", &CoinReward::popUpBodies);
}

void CoinReward::onStart() {
    // Coins already owned when the scene starts are not celebrated.
    target_ = from_ = shown_ = GlobalVariables::coins;
    for (Node* coin : flyingCoins)
        if (coin) coin->setActive(false);
    showCounting(false);
}

bool CoinReward::busy() const {
    // The last test covers a change that onFrame has not picked up yet.
    return celebrating() || spending() || GlobalVariables::coins != target_;
}

void CoinReward::onFrame() {
    const int coins = GlobalVariables::coins;
    if (coins < target_) {
        if (spendPending_) {
            // finish() and endSpend() jump to the old target_, so they run before it changes. With
            // 500 shown and 120 spent, the count then runs from 500 to 380.
            if (celebrating()) finish();
            if (spending()) endSpend();
            from_ = shown_;
            target_ = coins;
            beginSpend();
            return;
        }
        // Not spent on anything shown: the counter just says what is left.
        target_ = shown_ = coins;
        // Here target_ is already the new total, so that is what these calls write.
        if (spending()) endSpend();
        if (celebrating()) finish();
        return;
    }
    if (spending()) {
        advanceSpend(Time::deltaTime());
        // Still unequal means an award came during the spend: end that at its own total and go on
        // to celebrate from there.
        if (coins == target_) return;
        endSpend();
    }
    if (coins > target_) {
        // Before the first landing shown_ has not moved from from_, so raising the target is
        // enough: 50 and then 100 more on top of 100 count as one run from 100 to 250.
        target_ = coins;
        // A second award after the coins have landed starts its own show.
        if (!celebrating() || elapsed_ > firstLanding()) begin();
    }
    if (celebrating()) advance(Time::deltaTime());
}

// Cut short here, a show would otherwise leave coins in mid-air and the counter raised.
void CoinReward::onDisable() {
    if (spending()) endSpend();
    if (celebrating()) {
        shown_ = target_;
        finish();
    }
}

void CoinReward::begin() {
    // Noted only for a fresh show; on a restart the counter is already switched on, and its hidden
    // state would be forgotten.
    if (!celebrating() && counter) counterWasHidden_ = !counter->activeSelf();
    from_ = shown_;
    elapsed_ = 0;
    jingled_ = false;
    if (counter) counter->setActive(true);
    raiseCounter(true);
    showCounting(true);
    // Burst from the open pop-up, the top one when several are; else from the middle.
    source_ = node()->position();
    for (Node* body : popUpBodies)
        if (body && body->activeInHierarchy()) source_ = body->position();
    if (confetti) {
        confetti->node()->setPosition(source_);
        confetti->play();
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->play(kFanfare);
    // Sets labels and coins for time zero at once, so nothing old shows.
    advance(0);
}

void CoinReward::advance(float seconds) {
    elapsed_ += seconds;
    if (!jingled_ && elapsed_ >= firstLanding()) {
        jingled_ = true;
        if (SoundManager* sound = SoundManager::Instance()) sound->play(kCoinJingle);
    }
    // Stays 0 until the first coin lands. From 100 to 200, half of kCountSeconds after that
    // landing shows 150.
    const float p = clamp01((elapsed_ - firstLanding()) / kCountSeconds);
    shown_ = from_ + static_cast<int>(std::lround(static_cast<float>(target_ - from_) * p));
    if (count) count->text = std::to_string(shown_);
    placeCoins();
    if (elapsed_ >= countEnd()) {
        if (total) total->text = std::to_string(target_);
        showCounting(false);
    }
    // The counter stays raised after the count until the pop-ups have closed.
    if (elapsed_ >= end() && !popUpOpen()) finish();
}

bool CoinReward::popUpOpen() const {
    for (Node* body : popUpBodies)
        if (body && body->activeInHierarchy()) return true;
    return false;
}

// Each coin waits its turn, bursts out to a ring, flies to the counter and disappears. Everything
// follows from elapsed_, so no state is kept per coin; an empty slot leaves a gap in the ring and
// in the timing.
void CoinReward::placeCoins() {
    const Vec3 home = counterCoin ? counterCoin->position() : source_;
    // Positions here are in world space, so the radius takes on the node's scale.
    const float radius = kBurstRadius * node()->lossyScale().x;
    float bounce = 0;
    for (std::size_t i = 0; i < flyingCoins.size(); ++i) {
        Node* coin = flyingCoins[i];
        if (!coin) continue;
        const float start = kOpenSeconds + kStaggerSeconds * static_cast<float>(i);
        const float t = elapsed_ - start;
        const float landed = t - kBurstSeconds - kFlySeconds;
        // Falls from 1 to 0 in kBounceSeconds, and the latest landing wins: 0.075 seconds after
        // it, bounce is 0.5 and the counter's coin is 1.15 times its size.
        if (landed >= 0) bounce = std::max(bounce, 1.0f - landed / kBounceSeconds);
        coin->setActive(t >= 0 && landed < 0);
        if (t < 0 || landed >= 0) continue;
        // Spread evenly: of 8 coins, number 2 leaves at a quarter turn.
        const float angle = kTau * static_cast<float>(i) / static_cast<float>(flyingCoins.size());
        const Vec3 out = source_ + Vec3{std::cos(angle), std::sin(angle), 0} * radius;
        const float burst = clamp01(t / kBurstSeconds);
        const float fly = clamp01((t - kBurstSeconds) / kFlySeconds);
        coin->setPosition(t < kBurstSeconds ? lerpClamped(source_, out, easeOut(burst))
                                            : lerpClamped(out, home, easeIn(fly)));
        // Grows from 0 to 1 in the burst, then shrinks to kLandedScale; halfway through the flight
        // it is 0.8.
        const float size = t < kBurstSeconds ? burst : 1.0f - (1.0f - kLandedScale) * fly;
        coin->setLocalScale({size, size, 1});
    }
    if (counterCoin) {
        const float s = 1.0f + kBounce * std::max(bounce, 0.0f);
        counterCoin->setLocalScale({s, s, 1});
    }
}

void CoinReward::finish() {
    elapsed_ = -1;
    from_ = shown_ = target_;
    for (Node* coin : flyingCoins)
        if (coin) coin->setActive(false);
    if (counterCoin) counterCoin->setLocalScale({1, 1, 1});
    if (total) total->text = std::to_string(target_);
    showCounting(false);
    raiseCounter(false);
    if (counterWasHidden_ && counter) counter->setActive(false);
    counterWasHidden_ = false;
}

// The two labels take turns in the counter: `count` while the number runs, `total` at rest.
void CoinReward::showCounting(bool counting) {
    if (total) total->node()->setActive(!counting);
    if (count) count->node()->setActive(counting);
}

void CoinReward::raiseCounter(bool raised) {
    // Over the pop-up's dimmer while it counts, back in its place after.
    if (auto* canvas = counter ? counter->get<Canvas>() : nullptr) canvas->overrideSorting = raised;
}

// Starts nothing by itself: it must be called before onFrame sees the lower coins, or that fall
// passes without a show.
void CoinReward::spendTowards(Vec3 world) {
    spendTo_ = world;
    spendPending_ = true;
}

// Relies on onFrame having set from_ and target_.
void CoinReward::beginSpend() {
    spendPending_ = false;
    spent_ = 0;
    showCounting(true);
    advanceSpend(0);
}

void CoinReward::advanceSpend(float seconds) {
    // The count-up played backwards: coins leave the counter one after
    // another and grow as they reach the thing bought.
    spent_ += seconds;
    // Counts down from the start, without waiting for a landing: from 500 to 380, halfway shows
    // 440.
    const float p = clamp01(spent_ / kCountSeconds);
    shown_ = from_ - static_cast<int>(std::lround(static_cast<float>(from_ - target_) * p));
    if (count) count->text = std::to_string(shown_);
    const Vec3 home = counterCoin ? counterCoin->position() : node()->position();
    for (std::size_t i = 0; i < flyingCoins.size(); ++i) {
        Node* coin = flyingCoins[i];
        if (!coin) continue;
        const float fly = (spent_ - kStaggerSeconds * static_cast<float>(i)) / kFlySeconds;
        coin->setActive(fly >= 0 && fly < 1);
        if (fly < 0 || fly >= 1) continue;
        coin->setPosition(lerpClamped(home, spendTo_, easeOut(fly)));
        const float size = kLandedScale + (1.0f - kLandedScale) * fly;
        coin->setLocalScale({size, size, 1});
    }
    // One stagger longer than the last coin needs, so all have arrived; the count may take longer
    // still.
    const float last = kStaggerSeconds * static_cast<float>(flyingCoins.size()) + kFlySeconds;
    if (spent_ >= std::max(kCountSeconds, last)) endSpend();
}

// Also cuts a spend short, so it jumps to target_ and hides coins still in flight.
void CoinReward::endSpend() {
    spent_ = -1;
    shown_ = from_ = target_;
    for (Node* coin : flyingCoins)
        if (coin) coin->setActive(false);
    if (total) total->text = std::to_string(target_);
    showCounting(false);
}

}  // namespace ff

#pragma once
// Makes every coin award something a child sees and hears, whatever scene or
// mode gave it: when GlobalVariables::coins rises, a fanfare and confetti
// greet the pop-up, coins burst from it and fly into the coin counter, which
// counts up to the new total with a jingle as the first coin lands. The
// counter then stays over the pop-up's dimmer, new total showing, until the
// pop-ups are closed; a hidden counter (the cleaning scene's) is shown for
// that time. Coins spent on something fly from the counter to it while the
// counter counts down; coins that fall otherwise are shown at once.
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/registry.h"

namespace ff {

class Label;
class ParticleEffect;

class CoinReward : public Component {
  public:
    // Seconds from the rise: the pop-up opens, the coins burst out, then fly.
    static constexpr float kOpenSeconds = 0.3f;
    static constexpr float kBurstSeconds = 0.35f;
    static constexpr float kFlySeconds = 0.6f;
    static constexpr float kStaggerSeconds = 0.05f;  // between one coin and the next
    // The count-up starts as the first coin lands.
    static constexpr float kCountSeconds = 0.8f;
    // The counter stays up at least this long after the count.
    static constexpr float kHoldSeconds = 1.5f;
    static constexpr float kBurstRadius = 230.0f;  // canvas units around the pop-up

    NodeRef counter;                   // the coin counter ("Canvas/Coins")
    Ref<Label> total;                  // its label with the balance ("Text")
    Ref<Label> count;                  // its label while counting up ("Count")
    NodeRef counterCoin;               // where the coins fly to, and bounce
    std::vector<NodeRef> flyingCoins;  // hidden between awards
    Ref<ParticleEffect> confetti;
    // The pop-ups whose body the coins burst from, when one is open.
    std::vector<NodeRef> popUpBodies;

    // The number the counter shows now.
    int shownCoins() const { return shown_; }
    bool celebrating() const { return elapsed_ >= 0; }

    // The next fall of the balance is spent on what sits at `world`.
    void spendTowards(Vec3 world);
    bool spending() const { return spent_ >= 0; }
    // Coins are on show, or the balance has moved and their show starts on
    // the next frame.
    bool busy() const;

    static void describe(TypeInfo<CoinReward>& t);
    void onStart() override;
    void onFrame() override;
    void onDisable() override;

  private:
    void begin();
    void advance(float seconds);
    void finish();
    void placeCoins();
    float firstLanding() const { return kOpenSeconds + kBurstSeconds + kFlySeconds; }
    float countEnd() const { return firstLanding() + kCountSeconds; }
    float end() const { return countEnd() + kHoldSeconds; }
    bool popUpOpen() const;
    void showCounting(bool counting);
    void beginSpend();
    void advanceSpend(float seconds);
    void endSpend();
    void raiseCounter(bool raised);

    int target_ = 0;
    int from_ = 0;
    int shown_ = 0;
    float elapsed_ = -1;  // seconds into the celebration; negative when idle
    bool jingled_ = false;
    bool counterWasHidden_ = false;
    Vec3 source_{0, 0, 0};
    float spent_ = -1;  // seconds into a count-down; negative when idle
    bool spendPending_ = false;
    Vec3 spendTo_{0, 0, 0};
};

}  // namespace ff

/*
 * Moves the fish and pulses the countdown ring by unscaled time. Enabling restarts the swim and
 * records the fish's resting height; after that each frame advances one clock, places the fish
 * from it and lets the ring react to its label. The fish's place is computed afresh from the
 * clock, so frame rate does not make it drift.
 */
#include "platform/services/ad_show.h"

#include <cmath>

#include "platform/base/time.h"
#include "platform/scene/node.h"
#include "platform/ui/label.h"

namespace ff {
namespace {

constexpr float kTau = 6.2831853f;

}  // namespace

void AdShow::describe(TypeInfo<AdShow>& t) {
    t.field("fish", &AdShow::fish)
        .field("swimLeft", &AdShow::swimLeft)
        .field("swimRight", &AdShow::swimRight)
        .field("swimSeconds", &AdShow::swimSeconds)
        .field("bobHeight", &AdShow::bobHeight)
        .field("bobSeconds", &AdShow::bobSeconds)
        .field("countdown", &AdShow::countdown);
}

void AdShow::onEnable() {
    time_ = 0;
    // The bob is added to this height, not to the current one, so offsets do not pile up.
    if (fish) fishY_ = fish->localPosition().y;
    swim();
}

void AdShow::onFrame() {
    const float dt = Time::unscaledDeltaTime();
    time_ += dt;
    swim();
    beat(dt);
}

void AdShow::swim() {
    if (!fish || swimSeconds <= 0) return;
    // There and back: even crossings go right, odd ones left.
    const float crossings = time_ / swimSeconds;
    // At 3.125 s with 2.5 s a crossing, crossings is 1.25: an odd one, a quarter done. Eased is
    // 0.156, so x is 450 - 900 * 0.156, about 309.
    const float share = crossings - std::floor(crossings);
    const bool right = static_cast<long>(std::floor(crossings)) % 2 == 0;
    const float eased = share * share * (3 - 2 * share);
    const float x = right ? swimLeft + (swimRight - swimLeft) * eased
                          : swimRight - (swimRight - swimLeft) * eased;
    const float bob = bobSeconds > 0 ? bobHeight * std::sin(kTau * time_ / bobSeconds) : 0;
    const Vec3 at = fish->localPosition();
    fish->setLocalPosition({x, fishY_ + bob, at.z});
    // The picture faces right; mirrored it swims back.
    const Vec3 scale = fish->localScale();
    fish->setLocalScale({right ? std::abs(scale.x) : -std::abs(scale.x), scale.y, scale.z});
}

void AdShow::beat(float dt) {
    if (!countdown) return;
    Node* seconds = countdown->child("Seconds");
    const Label* label = seconds ? seconds->get<Label>() : nullptr;
    if (label && label->text != shown_) {
        shown_ = label->text;
        sinceBeat_ = 0;
    }
    sinceBeat_ += dt;
    // Capped at 1, where the sine is back at zero: the ring swells from 1 to 1.2 halfway and rests
    // at 1.
    const float p = std::min(1.0f, sinceBeat_ / kBeatSeconds);
    const float s = 1 + kBeatSwell * std::sin(p * kTau / 2);
    countdown->setLocalScale({s, s, 1});
}

}  // namespace ff

/*
 * Turns a button into a shop entry for one catalog item. onCreate copies the price, picture and
 * fish template from the catalog, onStart sets up the tag from them, and Tap then chooses between
 * using, buying and refusing. Feedback runs as routines built on animate, whose shapes are
 * functions of a share from 0 to 1; nothing here waits for them to finish.
 */
#include "decoration/shop_item.h"

#include <cmath>
#include <string>

#include "core/catalog.h"
#include "core/collection.h"
#include "core/global_variables.h"
#include "core/purchase.h"
#include "decoration/decoration_manager.h"
#include "decoration/instantiate_fish_script.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/coin_reward.h"
#include "shell/sound_manager.h"

namespace ff {
namespace {

const SoundName kCoinJingle{"CoinJingle"};
const SoundName kItemLocked{"ItemLocked"};

constexpr float kPi = 3.14159265f;
constexpr float kNodDegrees = 8.0f;
constexpr float kPulse = 0.18f;  // the counter grows by this share at its widest
constexpr float kPopSwell = 0.4f;

// Runs `shape` over `seconds` with the share of time gone (0 to 1), then once at 1.
template <class Shape>
Routine animate(float seconds, Shape shape) {
    for (float t = 0; t < seconds; t += Time::deltaTime()) {
        shape(t / seconds);
        co_await nextFrame();
    }
    // The loop ends before the share reaches 1, so this call brings a shape to its end state:
    // swing gives 0 there, and the tag's pop hides the tag.
    shape(1.0f);
}

// 0 at both ends, `turns` swings in between, fading out.
float swing(float p, float turns) {
    // With turns = 2 and p = 0.125 the sine is 1 and the result 0.875, so a 14 degree shake stands
    // at 12.25 degrees.
    return std::sin(p * turns * 2 * kPi) * (1 - p);
}

}  // namespace

void ShopItem::describe(TypeInfo<ShopItem>& t) {
    t.field("item", &ShopItem::item)
        .field("decoration", &ShopItem::decoration)
        .field("tag", &ShopItem::tag)
        .field("priceText", &ShopItem::priceText)
        .field("coinReward", &ShopItem::coinReward)
        .field("freeCoinsButton", &ShopItem::freeCoinsButton)
        .field("onUse", &ShopItem::onUse)
        .method("Tap", &ShopItem::Tap)
        .method("ShowDecoration", &ShopItem::ShowDecoration)
        .expectsBelow(kIconChild);
}

int ShopItem::catalogIndex() const {
    const Catalog& c = Catalog::current();
    return decoration ? c.decorationIndex(item) : c.fishIndex(item);
}

void ShopItem::onCreate() {
    const Catalog& c = Catalog::current();
    const int i = catalogIndex();
    if (i < 0) {
        // price stays 0 here, so owned() treats an item the catalog lacks as free.
        Log::warning(node()->path() + ": no " + (decoration ? "decoration" : "fish") + " '" + item +
                     "' in " + Catalog::kFile);
        return;
    }
    const auto at = static_cast<std::size_t>(i);
    price = decoration ? c.decorations[at].price : c.fish[at].price;
    if (Node* icon = node()->child(kIconChild))
        if (auto* image = icon->get<Image>())
            image->sprite = Sprite{decoration ? c.decorations[at].picture : c.fish[at].picture};
    if (auto* adds = node()->get<InstantiateFishScript>(); adds && !decoration)
        adds->prefab = c.fish[at].templateName;
}

bool ShopItem::owned() const {
    return price <= 0 || Collection::owns(kind(), item);
}

void ShopItem::ShowDecoration() {
    Node* n = Engine::current().find(DecorationManager::kPath);
    if (auto* manager = n ? n->get<DecorationManager>() : nullptr) manager->SetDeco(catalogIndex());
}

void ShopItem::onStart() {
    if (priceText) priceText->text = std::to_string(price);
    if (tag) tag->setActive(!owned());
}

void ShopItem::Tap() {
    // A full tank says so itself; nothing is spent on a fish with no room.
    const bool tankFull = !decoration && GlobalVariables::fishInTank() >= kMaxTankFish;
    // With the sound off the full tank's answer must still be seen: the button shakes.
    if (tankFull) shake(node(), "shake");
    // A full tank is tested ahead of the coins, so a tap on an unbought fish then runs onUse and
    // never reaches buy().
    if (owned() || tankFull)
        onUse.invoke();
    else if (GlobalVariables::coins >= price)
        buy();
    else
        refuse();
}

void ShopItem::buy() {
    const std::string what = std::string(decoration ? "bought decoration " : "bought fish ") +
                             std::to_string(catalogIndex());
    // The purchase can still fail after Tap's coin check; the child then gets the same answer as
    // for too few coins, and onUse does not run.
    if (!purchase::buy(kind(), item, price, what)) {
        refuse();
        return;
    }
    if (coinReward) coinReward->spendTowards(node()->position());
    if (SoundManager* sound = SoundManager::Instance()) sound->play(kCoinJingle);
    if (Node* t = tag) {
        const Vec3 scale = t->localScale();
        startRoutine(animate(kPopSeconds, [t, scale](float p) {
            // The swell is multiplied by a shrink to nothing: at p = 0.5 the tag is at 1.4 * 0.5 =
            // 0.7 of its scale.
            const float s = 1 + kPopSwell * std::sin(p * kPi);
            t->setLocalScale(scale * Vec3{s * (1 - p), s * (1 - p), 1});
            // Once the tag is hidden its own scale comes back, ready for it to be shown again.
            if (p >= 1) {
                t->setActive(false);
                t->setLocalScale(scale);
            }
        }));
    }
    // Runs at once, without waiting for the pop, so the tap that buys an item also uses it.
    onUse.invoke();
}

void ShopItem::restart(std::string_view name, Routine routine) {
    // A tap during the show starts it again from rest.
    stopRoutine(name);
    // The name lets the next call stop this routine alone; those under other names keep running.
    startRoutine(std::move(routine), name);
}

void ShopItem::shake(Node* n, std::string_view name, float degrees) {
    restart(name, animate(kRefuseSeconds, [n, degrees](float p) {
                // The angle replaces the node's own rotation, and since swing ends at 0 the node
                // comes to rest unrotated.
                n->setLocalEulerAngles({0, 0, degrees * swing(p, 2)});
            }));
}

void ShopItem::refuse() {
    if (SoundManager* sound = SoundManager::Instance()) sound->play(kItemLocked);
    if (tag) shake(tag, "wobble");
    if (freeCoinsButton) shake(freeCoinsButton, "nod", kNodDegrees);
    if (Node* c = coinReward ? coinReward->counter : nullptr) {
        restart("pulse", animate(kRefuseSeconds, [c](float p) {
                    // abs turns one full swing into two widenings; at p = 0.25 the scale is 1 +
                    // 0.18 * 0.75 = 1.135.
                    const float s = 1 + kPulse * std::abs(swing(p, 1));
                    c->setLocalScale({s, s, 1});
                }));
    }
}

}  // namespace ff

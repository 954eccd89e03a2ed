#pragma once
// On a fish or decoration button: the item is free, or wears a price tag
// until a child buys it with coins. A tap on an item the child has runs
// `onUse` (adds the fish, shows the decoration); on a priced one it buys it
// when the coins suffice, and otherwise says "not yet" without spending.
// The item is the button's position among its siblings.
#include <string_view>

#include "platform/scene/click_binding.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"
#include "platform/scene/routine.h"

namespace ff {

class CoinReward;
class Label;

class ShopItem : public Component {
  public:
    static constexpr float kPopSeconds = 0.35f;    // the tag pops off a bought item
    static constexpr float kRefuseSeconds = 0.5f;  // wobble, pulse and nod
    static constexpr float kShakeDegrees = 14.0f;

    // Scene fields, in declaration order.
    int price = 0;            // coins; 0 is free from the first visit
    bool decoration = false;  // a decoration button; otherwise a fish button
    Node* tag = nullptr;      // the price tag, shown while the item is not the child's
    Label* priceText = nullptr;
    CoinReward* coinReward = nullptr;  // counts the coins down; its counter pulses when short
    Node* freeCoinsButton = nullptr;   // nods towards more coins then
    UIEvent onUse;

    static void describe(TypeInfo<ShopItem>& t);

    void onStart() override;
    bool owned() const;
    // What the button calls.
    void Tap();

  private:
    void buy();
    void refuse();
    void restart(std::string_view name, Routine routine);
    // Turns `n` to and fro, "no" without words.
    void shake(Node* n, std::string_view name, float degrees = kShakeDegrees);
    int index() const;
};

}  // namespace ff

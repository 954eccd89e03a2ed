#pragma once
// On a fish or decoration button: the item is free, or wears a price tag
// until a child buys it with coins. A tap on an item the child has runs
// `onUse` (adds the fish, shows the decoration); on a priced one it buys it
// when the coins suffice, and otherwise says "not yet" without spending.
// The item is the catalog entry the button names: its price, its picture
// (on the child "Icon") and, for a fish, the template it adds come from there.
#include <string>
#include <string_view>

#include "core/collection.h"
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
    static constexpr const char* kIconChild = "Icon";

    // Scene fields, in declaration order.
    std::string item;         // the catalog name
    bool decoration = false;  // a decoration button; otherwise a fish button
    NodeRef tag;              // the price tag, shown while the item is not the child's
    Ref<Label> priceText;
    Ref<CoinReward> coinReward;  // counts the coins down; its counter pulses when short
    NodeRef freeCoinsButton;     // nods towards more coins then
    UIEvent onUse;
    int price = 0;  // from the catalog; 0 is free from the first visit

    static void describe(TypeInfo<ShopItem>& t);

    void onCreate() override;
    void onStart() override;
    bool owned() const;
    // The item's position in its catalog list, -1 when the catalog has no
    // such entry.
    int catalogIndex() const;
    // What the button calls.
    void Tap();
    // Shows this decoration in its place (a decoration button's onUse).
    void ShowDecoration();

  private:
    void buy();
    void refuse();
    void restart(std::string_view name, Routine routine);
    // Turns `n` to and fro, "no" without words.
    void shake(Node* n, std::string_view name, float degrees = kShakeDegrees);
    int index() const;
    ItemKind kind() const { return decoration ? ItemKind::Decoration : ItemKind::Fish; }
};

}  // namespace ff

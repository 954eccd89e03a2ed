// The real decoration scene's priced buttons, tapped as a child taps them:
// buying, being refused, ownership across visits and a damaged list of
// owned items.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "core/catalog.h"
#include "core/collection.h"
#include "core/global_variables.h"
#include "core/purchase.h"
#include "decoration/aquarium_scene.h"
#include "decoration/shop_item.h"
#include "platform/base/log.h"
#include "platform/storage/storage.h"
#include "platform/ui/label.h"
#include "shell/coin_reward.h"
#include "support/saved_game.h"

namespace ff::test {
namespace {

// Indexes 0 to 7 are free for fish and decorations alike, so index 8 is the first priced item of
// each list.
constexpr int kFreeItems = 8;

// Works on the real scene through taps on its buttons, and checks each purchase in three places:
// the coins in memory, the picture on screen and the files on disk.
class Shopping : public AquariumScene {
  protected:
    void SetUp() override {
        AquariumScene::SetUp();
        // Comes after the base class's own setup, and before any test starts the scene.
        GlobalVariables::decoTutorialShown = true;  // these visits come after it
    }
    // Neither the node nor its component is checked for null, so the path must name a button that
    // carries a price.
    ShopItem& item(const std::string& button) { return *h->node(button)->get<ShopItem>(); }
    // Found hidden too, where a path lookup would not.
    Node& tag(const std::string& button) { return *h->node(button)->child("PriceTag"); }
    bool tagShown(const std::string& button) { return tag(button).activeInHierarchy(); }
    std::string counterText() { return h->node("Canvas/Coins/Text")->get<Label>()->text; }
    std::string ownedFile() const { return Storage::path(Collection::kFileName); }
    int savedCoins() const { return savedCoinsIn(Storage::path("SavkeFile.dat")); }
};

TEST_F(Shopping, TheStarterSetIsFreeAndEveryOtherItemWearsARisingPrice) {
    start();
    const Catalog& catalog = Catalog::current();
    auto checkList = [&](std::size_t count, auto button) {
        int last = 0;
        for (int i = 0; i < static_cast<int>(count); ++i) {
            const std::string b = button(i);
            const int price = item(b).price;
            EXPECT_EQ(tagShown(b), i >= kFreeItems) << b;
            EXPECT_EQ(price == 0, i < kFreeItems) << b;
            EXPECT_EQ(tag(b).child("Text")->get<Label>()->text, std::to_string(price)) << b;
            EXPECT_GE(price, last) << b;
            last = price;
        }
        EXPECT_EQ(last, 60);
    };
    checkList(catalog.fish.size(), [this](int i) { return fishButton(i); });
    checkList(catalog.decorations.size(), [this](int i) { return decoButton(i); });
    EXPECT_EQ(item(fishButton(kFreeItems)).price, 10);
}

TEST_F(Shopping, EnoughCoinsBuyAFishForGoodWithACountDown) {
    start();
    GlobalVariables::coins = 50;
    const std::string fish = fishButton(kFreeItems);
    const int price = item(fish).price;
    tapListButton(fish);
    EXPECT_EQ(GlobalVariables::coins, 50 - price);
    ASSERT_EQ(fishInTank().size(), 1u);
    EXPECT_EQ(played("CoinJingle"), 1);
    EXPECT_EQ(played("ItemLocked"), 0);
    // The counter counts down rather than jumping.
    h->seconds(CoinReward::kCountSeconds / 2);
    const int midway = std::stoi(h->node("Canvas/Coins/Count")->get<Label>()->text);
    EXPECT_LT(midway, 50);
    EXPECT_GT(midway, 50 - price);
    // Coins fly from the counter towards the button meanwhile.
    Node* coin = h->node("Canvas/CoinReward/Coin0");
    ASSERT_NE(coin, nullptr);
    EXPECT_GT(coin->position().x, h->node("Canvas/Coins/Coin")->position().x);
    EXPECT_LT(coin->position().x, h->node(fish)->position().x);
    h->seconds(1.5f);
    EXPECT_EQ(counterText(), std::to_string(50 - price));
    EXPECT_FALSE(tagShown(fish));

    EXPECT_EQ(savedCoins(), 50 - price) << "the save holds the coins left at once";
    EXPECT_TRUE(Log::contains("Coins -" + std::to_string(price) +
                              " (bought fish 8): " + std::to_string(50 - price)));

    // A second tap only adds a fish.
    tapListButton(fish);
    EXPECT_EQ(GlobalVariables::coins, 50 - price);
    EXPECT_EQ(fishInTank().size(), 2u);

    // Bought for good: the next run finds it owned, from its own file.
    h->pause(true);
    start();
    EXPECT_FALSE(tagShown(fish));
    const int coins = GlobalVariables::coins;
    tapListButton(fish);
    EXPECT_EQ(GlobalVariables::coins, coins);
    EXPECT_EQ(readFile(ownedFile()).value_or(""), "{\"decorations\":[],\"fish\":[8]}\n");
}

TEST_F(Shopping, TooFewCoinsBuyNothingAndSaySoGently) {
    start();
    // Below the cheapest price of 10, so any priced item is refused.
    GlobalVariables::coins = 5;
    const std::string deco = decoButton(kFreeItems + 2);
    // Item 10 belongs to holder 10 / 4 = 2; its picture is kept to show later that the refusal
    // left it alone.
    const std::string before = holderSprite((kFreeItems + 2) / 4);
    tapListButton(deco);
    EXPECT_EQ(played("ItemLocked"), 1);
    // An eighth of the way in, the movements are under way and away from their rest positions.
    h->seconds(ShopItem::kRefuseSeconds / 8);
    // The tag wobbles, the counter pulses and the free-coins button nods.
    EXPECT_NE(tag(deco).localEulerAngles().z, 0.0f);
    EXPECT_GT(h->node("Canvas/Coins")->localScale().x, 1.0f);
    EXPECT_NE(h->node("Canvas/Footer/FreeCoinsButton")->localEulerAngles().z, 0.0f);
    h->seconds(ShopItem::kRefuseSeconds);
    // By now more than the full duration has passed, and rotation and scale must be exactly at
    // rest, with no remainder to build up over repeated refusals.
    EXPECT_EQ(tag(deco).localEulerAngles().z, 0.0f);
    EXPECT_EQ(h->node("Canvas/Coins")->localScale().x, 1.0f);

    EXPECT_EQ(GlobalVariables::coins, 5);
    EXPECT_EQ(holderSprite((kFreeItems + 2) / 4), before);
    EXPECT_TRUE(tagShown(deco));
    // The list of owned items is written on a purchase, so a refusal must not create it.
    EXPECT_FALSE(std::filesystem::exists(ownedFile()));
}

TEST_F(Shopping, ABoughtDecorationIsShownAndItsButtonRests) {
    start();
    const std::string deco = decoButton(kFreeItems + 1);
    tapListButton(deco);
    EXPECT_EQ(GlobalVariables::coins, 50 - item(deco).price);
    EXPECT_EQ(GlobalVariables::decoIndexes[(kFreeItems + 1) / 4], kFreeItems + 1);
    EXPECT_FALSE(interactable(deco));
    EXPECT_TRUE(Collection::owns(ItemKind::Decoration, item(deco).item));
}

// The first fish button also tells the first visit's tutorial; on later
// visits that tutorial is gone, and the tap must not call it.
TEST_F(Shopping, TheFirstFishButtonAfterTheTutorialOnlyAddsItsFish) {
    start();
    Log::clear();
    tapListButton(fishButton(0));
    EXPECT_EQ(fishInTank().size(), 1u);
    for (const Log::Line& line : Log::lines())
        EXPECT_NE(line.level, Log::Level::Warning) << line.text;
}

TEST_F(Shopping, AFullTankSpendsNothingOnAFish) {
    start();
    std::fill(GlobalVariables::fishIndexes.begin(), GlobalVariables::fishIndexes.end(), 0);
    GlobalVariables::fishIndexes[0] = kMaxTankFish;
    tapListButton(fishButton(kFreeItems));
    EXPECT_EQ(GlobalVariables::coins, 50);
    EXPECT_EQ(played("TankFull"), 1);
    EXPECT_FALSE(Collection::owns(ItemKind::Fish, item(fishButton(kFreeItems)).item));
    // Seen too, for a child playing with the sound off: the button shakes, then rests.
    for (const std::string& button : {fishButton(kFreeItems), fishButton(0)}) {
        tapListButton(button);
        h->seconds(ShopItem::kRefuseSeconds / 8);
        EXPECT_NE(h->node(button)->localEulerAngles().z, 0.0f) << button;
        h->seconds(ShopItem::kRefuseSeconds);
        EXPECT_EQ(h->node(button)->localEulerAngles().z, 0.0f) << button;
    }
}

TEST_F(Shopping, ASavedTankKeepsPricedItemsThatWereNeverBought) {
    start();
    const Catalog& catalog = Catalog::current();
    const int lastFish = static_cast<int>(catalog.fish.size()) - 1;
    const int lastDeco = static_cast<int>(catalog.decorations.size()) - 1;
    const int place = catalog.placeOf(lastDeco);
    std::fill(GlobalVariables::fishIndexes.begin(), GlobalVariables::fishIndexes.end(), 0);
    GlobalVariables::fishIndexes[lastFish] = 2;
    GlobalVariables::decoIndexes[place] = lastDeco;
    h->pause(true);
    start();
    EXPECT_EQ(fishInTank().size(), 2u);
    EXPECT_EQ(holderSprite(place), catalog.decorations.back().picture);
    EXPECT_TRUE(tagShown(fishButton(lastFish)));
}

// A list that cannot be opened is not written over, so nothing is sold that
// it could not keep: the coins stay, in the game and in the save.
TEST_F(Shopping, NothingIsSoldWhileTheListOfOwnedItemsCannotBeOpened) {
    std::filesystem::create_directories(dir.file(Collection::kFileName));
    start();
    const std::string fish = fishButton(kFreeItems);
    tapListButton(fish);
    EXPECT_EQ(GlobalVariables::coins, 50);
    EXPECT_EQ(played("ItemLocked"), 1);
    EXPECT_TRUE(tagShown(fish));
    EXPECT_TRUE(Log::contains(
        "Not selling (bought fish 8): the coins or the owned items cannot be stored now"));
    h->pause(true);
    start();
    EXPECT_EQ(GlobalVariables::coins, 50);
    EXPECT_FALSE(Collection::owns(ItemKind::Fish, item(fish).item));
}

// The journal a purchase cut short left behind: a whole one is completed at
// the next start, a damaged one kept aside with the files as they were.
TEST_F(Shopping, TheNextStartCompletesOrSetsAsideAPurchaseJournal) {
    start();
    tapListButton(fishButton(kFreeItems));
    const int left = GlobalVariables::coins;
    const std::string bought = item(fishButton(kFreeItems)).item;
    h->pause(true);
    ASSERT_FALSE(std::filesystem::exists(dir.file(purchase::kJournalName)));
    // The journal of that purchase, as it was before its two files were written.
    const std::string journal = [&] {
        OwnedItems owned;
        owned.fish.indexes = {kFreeItems};
        SaveData save = GlobalVariables::toSaveData();
        auto hex = [](const std::string& bytes) {
            std::string out;
            for (unsigned char c : bytes) out += fmt::format("{:02x}", c);
            return out;
        };
        return "{\"owned\":\"" + hex(encodeOwnedItems(owned)) + "\",\"save\":\"" +
               hex(encodeSaveData(save)) + "\"}";
    }();
    struct Case {
        const char* what;
        std::string journal;
        bool completed;
    } cases[] = {
        {"whole", journal, true},
        {"damaged", journal.substr(0, journal.size() / 2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir.file(Collection::kFileName));
        ASSERT_TRUE(writeFileAtomic(dir.file("SavkeFile.dat"), encodeSaveData(firstRunSaveData())));
        ASSERT_TRUE(writeFileAtomic(dir.file(purchase::kJournalName), c.journal));
        start();
        EXPECT_EQ(GlobalVariables::coins, c.completed ? left : kStartingCoins);
        EXPECT_EQ(Collection::owns(ItemKind::Fish, bought), c.completed);
        EXPECT_FALSE(std::filesystem::exists(dir.file(purchase::kJournalName)));
        EXPECT_EQ(std::filesystem::exists(dir.file(std::string(purchase::kJournalName) + ".bad")),
                  !c.completed);
    }
}

TEST_F(Shopping, ADamagedListOfOwnedItemsIsKeptAsideAndTheGameStarts) {
    start();
    ASSERT_TRUE(Storage::writeAtomic(Collection::kFileName, "{\"fish\": [8, \"nine\"]"));
    start();
    EXPECT_TRUE(std::filesystem::exists(ownedFile() + ".bad"));
    EXPECT_FALSE(std::filesystem::exists(ownedFile()));
    EXPECT_TRUE(
        Log::contains("OwnedItems.json cannot be read (not a JSON object); kept as "
                      "OwnedItems.json.bad, starting from the defaults"))
        << ::testing::PrintToString(Log::texts());
    EXPECT_TRUE(tagShown(fishButton(kFreeItems)));
    // The game plays on, and the next purchase writes the file anew.
    tapListButton(fishButton(kFreeItems));
    EXPECT_TRUE(Collection::owns(ItemKind::Fish, item(fishButton(kFreeItems)).item));
    EXPECT_TRUE(std::filesystem::exists(ownedFile()));
}

}  // namespace
}  // namespace ff::test

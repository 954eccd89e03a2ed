// How the tank is stored: the save file's fixed arrays for the kinds they
// have room for, the rest by catalog name beside it; and the game writing
// today's content exactly as before while keeping later kinds across runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/catalog.h"
#include "core/global_variables.h"
#include "core/register.h"
#include "core/save_data.h"
#include "core/stored_tank.h"
#include "platform/headless/headless.h"
#include "platform/storage/storage.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

using Ints = std::vector<int>;

// `fish` kinds, `places` places and `decorations` decorations spread over
// the places in turns of four, as today's content is.
Catalog catalogOf(int fish, int places, int decorations) {
    Catalog c;
    for (int p = 0; p < fish; ++p) c.fish.push_back({"Fish" + std::to_string(p), "T", "pic", 0});
    for (int h = 0; h < places; ++h) c.places.push_back("Place" + std::to_string(h));
    for (int d = 0; d < decorations; ++d)
        c.decorations.push_back({"Deco" + std::to_string(d), "pic",
                                 c.places[static_cast<std::size_t>(d / 4 % places)], 0});
    return c;
}

Ints slots(int n, int fill, std::vector<std::pair<int, int>> set = {}) {
    Ints out(static_cast<std::size_t>(n), fill);
    for (auto [at, value] : set) out[static_cast<std::size_t>(at)] = value;
    return out;
}

struct TankCase {
    const char* name;
    Catalog catalog;
    Ints fish, deco;            // the game's
    Ints savedFish, savedDeco;  // in the save file
    TankExtras extras;
};

const TankCase kTankCases[] = {
    {"TodaysContentFitsTheArrays",
     catalogOf(20, 5, 20),
     slots(20, 0, {{3, 2}, {19, 1}}),
     Ints{-1, 5, -1, -1, 17},
     slots(20, 0, {{3, 2}, {19, 1}}),
     Ints{-1, 5, -1, -1, 17},
     {}},
    {"AKindPastTheSlotsGoesByName",
     catalogOf(21, 5, 20),
     slots(21, 0, {{0, 1}, {20, 2}}),
     slots(5, -1),
     slots(20, 0, {{0, 1}}),
     slots(5, -1),
     {{{"Fish20", 2}}, {}}},
    {"ANewDecorationInAnOldPlaceGoesByName",
     catalogOf(20, 5, 21),
     slots(20, 0),
     Ints{20, 4, -1, -1, -1},
     slots(20, 0),
     Ints{-1, 4, -1, -1, -1},
     {{}, {{"Place0", "Deco20"}}}},
    {"ANewPlaceGoesByName",
     catalogOf(20, 6, 24),
     slots(20, 0),
     Ints{-1, -1, -1, -1, -1, 2},
     slots(20, 0),
     slots(5, -1),
     {{}, {{"Place5", "Deco2"}}}},
    {"AValueTheCatalogLacksStaysAsRead",
     catalogOf(20, 5, 20),
     slots(20, 0),
     Ints{-1, 99, -1, -1, -1},
     slots(20, 0),
     Ints{-1, 99, -1, -1, -1},
     {}},
};

class StoredTankCase : public ::testing::TestWithParam<TankCase> {};

TEST_P(StoredTankCase, SplitsForStoringAndComesBackWhole) {
    const TankCase& c = GetParam();
    const StoredTank stored = storeTank(c.catalog, c.fish, c.deco);
    EXPECT_EQ(stored.fishIndexes, c.savedFish);
    EXPECT_EQ(stored.decoIndexes, c.savedDeco);
    EXPECT_EQ(stored.extras, c.extras);

    // Read back as the game reads: the arrays, grown to the catalog, then
    // the extras through their file's bytes.
    Ints fish = stored.fishIndexes, deco = stored.decoIndexes;
    fish.resize(c.fish.size(), 0);
    deco.resize(c.deco.size(), kEmptyPlace);
    std::string why;
    auto extras = decodeTankExtras(encodeTankExtras(stored.extras), why);
    ASSERT_TRUE(extras) << why;
    restoreTank(c.catalog, *extras, fish, deco);
    EXPECT_EQ(fish, c.fish);
    EXPECT_EQ(deco, c.deco);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredTankCase, ::testing::ValuesIn(kTankCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TankExtrasFile, AnythingButCountsAndNamesIsRefused) {
    for (const char* bytes : {R"([1])", R"({"fish": {}})", R"({"fish": {"Koi": -1}, "places": {}})",
                              R"({"fish": {"Koi": "2"}, "places": {}})",
                              R"({"fish": {}, "places": {"Place5": 3}})", R"({"fish": {)"}) {
        std::string why;
        EXPECT_FALSE(decodeTankExtras(bytes, why)) << bytes;
        EXPECT_FALSE(why.empty()) << bytes;
    }
}

// The real catalog, through the game state's own save and load.
class StoredGame : public ::testing::Test {
  protected:
    void SetUp() override { registerCoreTypes(); }
    void start() {
        game.reset();
        game = std::make_unique<Headless>(dir.path(), 1, assetRoots("core/fixtures"));
        ASSERT_TRUE(game->load("CoreSplash"));
        game->frames(1);
    }
    TempDir dir;
    std::unique_ptr<Headless> game;
};

TEST_F(StoredGame, TodaysContentWritesOnlyTheSaveAsBefore) {
    start();
    const Catalog& catalog = Catalog::current();
    ASSERT_EQ(GlobalVariables::fishIndexes.size(), catalog.fish.size());
    ASSERT_EQ(GlobalVariables::decoIndexes.size(), catalog.places.size());
    GlobalVariables::fishIndexes.back() = 2;
    GlobalVariables::decoIndexes.back() = static_cast<int>(catalog.decorations.size()) - 1;
    game->pause(true);
    const SaveData expected{Ints(GlobalVariables::fishIndexes), Ints(GlobalVariables::decoIndexes),
                            GlobalVariables::coins, GlobalVariables::decoTutorialShown};
    EXPECT_EQ(readFile(Storage::path("SavkeFile.dat")), encodeSaveData(expected));
    EXPECT_FALSE(std::filesystem::exists(Storage::path(TankExtras::kFileName)));
}

}  // namespace
}  // namespace ff::test

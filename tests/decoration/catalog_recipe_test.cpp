// CONTRIBUTING.md's recipes for a new fish and a new decoration, followed in
// a copy of the assets with no change to the code: the checker passes, the
// child buys the fish, and after a restart still owns it and finds the tank
// as it was. The game without those entries still starts on the same files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/catalog.h"
#include "core/collection.h"
#include "core/global_variables.h"
#include "core/stored_tank.h"
#include "decoration/aquarium_scene.h"
#include "platform/base/log.h"
#include "platform/storage/storage.h"
#include "platform/ui/image.h"

namespace ff::test {
namespace {

using nlohmann::json;

const std::string kSource = std::string(FF_SOURCE_DIR) + "/assets/";

json readJson(const std::string& path) {
    // A file that cannot be opened gives an empty stream, on which the parser throws, so the test
    // fails here rather than later on empty data.
    std::ifstream in(path);
    return json::parse(in);
}

void writeJson(const std::string& path, const json& j) {
    // The copy starts as an empty directory, so the folders have to be made first. The stream
    // below closes at the end of its statement, and the file is complete on return.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << j.dump(2);
}

// The node object named `name` anywhere below `j`.
json* findNode(json& j, const std::string& name) {
    // A match wins over its own children, and the search goes depth first, so the first of several
    // nodes with one name is found. A "name" that is not a string makes value() throw.
    if (j.is_object() && j.value("name", "") == name) return &j;
    // Every value is searched, not just "children". The result points into `j`: changes through it
    // change the scene, and it holds only until an array around it grows.
    if (j.is_object() || j.is_array())
        for (auto& v : j)
            if (json* found = findNode(v, name)) return found;
    return nullptr;
}

// The list's button holder: "Content" below `list`.
json& buttonsOf(json& scene, const std::string& list) {
    // Both nodes must exist, as neither pointer is checked. Looking below the list first matters,
    // since each list has a "Content" of its own.
    json* content = findNode(*findNode(scene, list), "Content");
    return (*content)["children"];
}

// Writes the recipe's files into a temporary directory that holds only what is new or changed,
// then puts it before the normal assets. The tests differ in what they do with those roots: check
// them, play on them, or take them away again.
class CatalogRecipe : public AquariumScene {
  protected:
    static constexpr int kKoiPrice = 25;

    void SetUp() override {
        // Has to run first, as it sets the tutorial flag to false; after the line below it would
        // bring the tutorial back.
        AquariumScene::SetUp();
        GlobalVariables::decoTutorialShown = true;  // a visit after it
        const std::string copy = assets.path() + "/";
        // 1. A picture each (here the goldfish's and the anchor's).
        std::filesystem::create_directories(copy + "art/fish");
        std::filesystem::create_directories(copy + "art/deco");
        std::filesystem::copy_file(kSource + "art/fish/fish04_goldfish.svg",
                                   copy + "art/fish/koi.svg");
        std::filesystem::copy_file(kSource + "art/deco/deco12_anchor.svg",
                                   copy + "art/deco/lantern.svg");
        // 2. The fish's template, built on the draggable fish.
        writeJson(copy + "templates/FishKoi.json",
                  {{"template", "DraggableFish"},
                   {"name", "FishKoi"},
                   {"rect", {{"size", {180, 126}}}},
                   {"patch",
                    {{"Body",
                      {{"rect", {{"size", {180, 126}}}},
                       {"components", {{{"type", "Image"}, {"sprite", "fish/koi"}}}}}}}}});
        // 3. One catalog entry each.
        json catalog = readJson(kSource + "catalog.json");
        // Added at the end, so the existing kinds keep their numbers, by which the save file's
        // arrays store them.
        catalog["fish"].push_back({{"name", "Koi"},
                                   {"template", "FishKoi"},
                                   {"picture", "fish/koi"},
                                   {"price", kKoiPrice}});
        // PlaceHolder0 is the first place, which is why the lantern is later looked for in holder
        // 0.
        catalog["decorations"].push_back(
            {{"name", "Lantern"}, {"picture", "deco/lantern"}, {"place", "PlaceHolder0"}});
        writeJson(copy + "catalog.json", catalog);
        // 4. A button each, naming its entry.
        json scene = readJson(kSource + "scenes/AquariumDecoration.json");
        // The button finds its catalog entry by the item's name, so "Koi" must be spelled as in
        // the entry above.
        buttonsOf(scene, "FishList")
            .push_back({{"template", "FishButton"},
                        {"name", "FishButtonKoi"},
                        {"components", {{{"type", "ShopItem"}, {"item", "Koi"}}}}});
        buttonsOf(scene, "DecoList")
            .push_back({{"template", "DecoButton"},
                        {"name", "DecoButtonLantern"},
                        {"components", {{{"type", "ShopItem"}, {"item", "Lantern"}}}}});
        writeJson(copy + "scenes/AquariumDecoration.json", scene);

        // At the front, so the copy's catalog and scene are found before the originals, while all
        // that was not copied still comes from the roots behind it.
        roots.insert(roots.begin(), assets.path());
    }

    static std::string koiButton() { return std::string(kFishButtons) + "/FishButtonKoi"; }
    static std::string lanternButton() { return std::string(kDecoButtons) + "/DecoButtonLantern"; }
    bool tagShown(const std::string& button) {
        return h->node(button)->child("PriceTag")->activeInHierarchy();
    }
    int koiInTank() {
        int n = 0;
        // Each comparison adds 1 or 0, so other kinds of fish are passed over.
        for (Node* f : fishInTank()) n += f->name() == "FishKoi";
        return n;
    }

    TempDir assets;
};

TEST_F(CatalogRecipe, TheCopyPassesTheCheck) {
    const std::string tool = std::string("'") + FF_BINARY_DIR + "/bin/fin-friends-check-assets'";
    // The paths are quoted for the shell, and the exit code is echoed into the output, so one
    // comparison covers the messages, the errors and the result.
    EXPECT_EQ(commandOutput(tool + " --assets '" + assets.path() + "' 2>&1; echo \"exit $?\""),
              "Assets OK: every scene and template loads and has the nodes its code looks up\n"
              "exit 0\n");
}

TEST_F(CatalogRecipe, ANewFishIsBoughtAndStillOwnedAfterARestart) {
    start();
    const Catalog& catalog = Catalog::current();
    const int koi = catalog.fishIndex("Koi");
    // The koi was appended, so its number must be the last one.
    ASSERT_EQ(koi, static_cast<int>(catalog.fish.size()) - 1);
    EXPECT_TRUE(tagShown(koiButton()));
    EXPECT_EQ(h->node(koiButton() + "/Icon")->get<Image>()->sprite.name, "fish/koi");

    // Set to a known sum: the koi costs 25, which leaves 25 after the first purchase and still 25
    // after the second fish.
    GlobalVariables::coins = 50;
    tapListButton(koiButton());
    EXPECT_EQ(GlobalVariables::coins, 50 - kKoiPrice);
    EXPECT_EQ(koiInTank(), 1);
    EXPECT_EQ(GlobalVariables::fishIndexes[static_cast<std::size_t>(koi)], 1);
    tapListButton(lanternButton());
    EXPECT_EQ(holderSprite(0), "deco/lantern");
    // Writes the save and the files beside it; the next start knows the koi only from them.
    h->pause(true);

    start();
    EXPECT_FALSE(tagShown(koiButton()));
    EXPECT_TRUE(Collection::owns(ItemKind::Fish, "Koi"));
    EXPECT_EQ(GlobalVariables::coins, 50 - kKoiPrice);
    EXPECT_EQ(koiInTank(), 1);
    EXPECT_EQ(holderSprite(0), "deco/lantern");
    tapListButton(koiButton());
    EXPECT_EQ(GlobalVariables::coins, 50 - kKoiPrice) << "owned: a second koi is free";
    EXPECT_EQ(koiInTank(), 2);

    // The new kinds went by name beside the files the first games read.
    EXPECT_EQ(readFile(Storage::path(Collection::kFileName)),
              "{\"decorations\":[],\"fish\":[\"Koi\"]}\n");
    // One koi, though two are swimming: the second was added after the last pause and is not
    // stored yet.
    EXPECT_EQ(readFile(Storage::path(TankExtras::kFileName)),
              "{\"fish\":{\"Koi\":1},\"places\":{\"PlaceHolder0\":\"Lantern\"}}\n");
}

TEST_F(CatalogRecipe, TheGameWithoutTheNewEntriesStillStartsOnTheSameFiles) {
    start();
    // The coins are not set here, so the check below counts on a new game starting with 50 and the
    // koi's 25 being taken from them.
    tapListButton(koiButton());
    h->pause(true);

    // The copy is the first root. Without it the normal catalog is back, while the data directory
    // stays and still names the koi.
    roots.erase(roots.begin());
    start();
    EXPECT_EQ(GlobalVariables::coins, 50 - kKoiPrice);
    EXPECT_TRUE(fishInTank().empty());
    // An unknown name must not make the collection file count as damaged and be put aside; the
    // fish is left out of the tank and the log says why.
    EXPECT_FALSE(std::filesystem::exists(Storage::path(Collection::kFileName) + ".bad"));
    EXPECT_TRUE(Log::contains("TankExtras.json: no fish kind \"Koi\""))
        << ::testing::PrintToString(Log::texts());
}

}  // namespace
}  // namespace ff::test

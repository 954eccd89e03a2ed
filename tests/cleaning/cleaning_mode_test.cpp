// The whole cleaning mode played through the real scene the way a child
// plays it: each tool is picked up where it is, carried to where it must go
// and let go, and the animations are waited out. Every screen must end and
// bring the next; the last one awards the coins, and the award reaches the
// save file when the game is paused.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/run.h"
#include "cleaning/cleaning_finale.h"
#include "cleaning/cleaning_manager.h"
#include "cleaning/decos_script.h"
#include "cleaning/tool_part.h"
#include "core/global_variables.h"
#include "mechanics/object_movement_script.h"
#include "platform/audio/headless_audio.h"
#include "platform/base/log.h"
#include "platform/base/screen.h"
#include "platform/effects/particle_effect.h"
#include "platform/headless/headless.h"
#include "platform/scene/node.h"
#include "platform/ui/draw_order.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/coin_reward.h"
#include "shell/menu_manager.h"
#include "support/saved_game.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

constexpr const char* kNet = "Canvas/PlayerObjects/Net";
constexpr const char* kWaterBucket = "Canvas/PlayerObjects/WaterBucket";
constexpr const char* kShovel = "Canvas/PlayerObjects/Shovel";
constexpr const char* kSponge = "Canvas/PlayerObjects/SpongeHolder";
constexpr const char* kShower = "Canvas/PlayerObjects/ShowerHolder";
constexpr const char* kBucket = "Canvas/PlayerObjects/Bucket";
constexpr const char* kTank = "Canvas/Content/Aquarium/MainTank";
constexpr const char* kInsideTank = "Canvas/Content/Aquarium/MainTank/InsideTank";
constexpr const char* kTankMouth = "Canvas/Content/Aquarium/MainTank/InsideTank/ColliderHolder";
constexpr const char* kHelpTank = "Canvas/Content/Aquarium/HelpTank";
const Vec2 kWall{1700, 600};  // a screen point with nothing to touch
constexpr int kLoads = 5;     // water and sand go out and in five loads each
constexpr int kPlaces = 5;
constexpr int kStains = 4;

class CleaningMode : public ::testing::Test {
  protected:
    void SetUp() override {
        registerGameTypes();
        GlobalVariables::sceneLoading = false;
        Log::clear();
        h = std::make_unique<Headless>(dir.path(), 3, assetRoots());
        ASSERT_TRUE(startAfterSplash(*h, "AquariumCleaning"))
            << ::testing::PrintToString(Log::texts());
    }

    Node& at(const std::string& path) const {
        Node* n = h->node(path);
        if (!n) throw std::runtime_error("no active node " + path);
        return *n;
    }
    // Where the node is drawn among all (later is on top); -1 if it is not.
    int drawnAt(const std::string& path) const {
        const Node* n = h->node(path);
        const std::vector<DrawItem> order = drawOrder(h->engine());
        for (std::size_t i = 0; i < order.size(); ++i)
            if (order[i].node == n) return static_cast<int>(i);
        return -1;
    }
    CleaningManager& flow() const { return *at("CleaningManager").get<CleaningManager>(); }
    std::string tank(const std::string& below) const { return std::string(kTank) + "/" + below; }

    // Lets time pass until the flow shows `screen`, at most `limit` seconds.
    void waitForScreen(int screen, float limit = 4) {
        for (float t = 0; t < limit && flow().nextScreenIndex() <= screen;
             t += Headless::kFrameTime)
            h->frames(1);
        ASSERT_EQ(flow().nextScreenIndex(), screen + 1) << "screen " << screen << " did not come";
    }
    // The screen's tool has left and the flow has moved on to the next one.
    void expectEnded(int screen, const char* tool) {
        waitForScreen(screen + 1);
        if (tool) {
            EXPECT_EQ(h->engine().find(tool), nullptr) << tool << " is still out";
        }
    }

    // Picks the tool up, carries it to `target` and keeps holding it while
    // its load animation plays.
    void carry(const std::string& tool, const std::string& target, float seconds = 0.7f) {
        ASSERT_TRUE(h->pressOn(tool)) << tool;
        h->frames(1);
        ASSERT_TRUE(h->moveTo(target)) << target;
        h->seconds(seconds);
    }
    void letGo(float seconds) {
        h->release();
        h->seconds(seconds);
    }

    Node* bag() const { return toolPart(*net); }
    std::vector<Node*> fishIn(const char* tankPath) const {
        std::vector<Node*> out;
        for (const auto& c : at(tankPath).children())
            if (c->compareTag("Fish") && !c->destroyed()) out.push_back(c.get());
        return out;
    }

    float waterHeight() const { return at(tank("Water")).rectSize().y; }
    // What the player sees: the picture easing after the water's rectangle.
    Node& waterShown() const { return at(tank("Water/WaterPicture")); }
    int sandShown() const {
        int shown = 0;
        for (const auto& piece : at(tank("SandHolder")).children()) {
            const bool on = piece->get<Image>()->enabled();
            shown += on ? 1 : 0;
            // The scoop on its open side comes and goes with it.
            if (Node* edge = piece->child("Edge")) {
                EXPECT_EQ(edge->activeSelf(), on) << piece->path();
            }
        }
        return shown;
    }
    std::string bucketSprite(const char* picture) const {
        return at(std::string(kBucket) + "/" + picture).get<Image>()->sprite.name;
    }
    Image& stain(int i) const { return *at(tank("Stains/Stain" + std::to_string(i))).get<Image>(); }
    Image& foam(int i) const {
        return *at(tank("Stains/Stain" + std::to_string(i) + "/Foam")).get<Image>();
    }
    int played(const std::string& clip) const {
        const auto& all = h->engine().headlessAudio().played();
        return static_cast<int>(
            std::count_if(all.begin(), all.end(), [&](const auto& e) { return e.clip == clip; }));
    }

    // Left alone for a while, the hand shows over `object` with the marker
    // `indicator`, then slides to `target`.
    void expectHandShows(const std::string& object, const std::string& indicator,
                         const std::string& target) {
        h->seconds(3.2f);
        Node& tutorial = at("Canvas/CleaningTutorial");
        EXPECT_NE(h->node("Canvas/CleaningTutorial/Hand"), nullptr);
        EXPECT_LT(glm::distance(tutorial.position(), at(object).position()), 0.01f) << object;
        EXPECT_NE(h->node("Canvas/TutorialIndicators/" + indicator), nullptr) << indicator;
        h->seconds(1.5f);
        EXPECT_LT(glm::distance(tutorial.position(), at(target).position()), 0.11f) << target;
    }

    // --- the screens, as a child plays them

    // Catches the fish one by one, whichever the net meets first, and drops
    // each into the help tank.
    void fishOut() {
        for (int caught = 1; caught <= static_cast<int>(flow().fishes.size()); ++caught) {
            carry(kNet, kTankMouth, 0.3f);
            ASSERT_EQ(net->parent()->name(), "InsideTank") << "the net did not go in";
            // Follow a fish until it lies in the net's bag.
            for (int frame = 0; frame < 600 && bag()->childCount() == 0; ++frame) {
                std::vector<Node*> swimming = fishIn(kInsideTank);
                ASSERT_FALSE(swimming.empty());
                h->moveTo(Headless::screenPointOf(*swimming.front()));
                h->frames(1);
            }
            ASSERT_EQ(bag()->childCount(), 1u) << "no fish caught for catch " << caught;
            ASSERT_TRUE(h->moveTo(kHelpTank));
            h->seconds(0.6f);
            letGo(0.8f);
            EXPECT_EQ(fishIn(kHelpTank).size(), static_cast<std::size_t>(caught));
        }
    }

    // One load of a bucket tool out of the tank into the big bucket (held
    // through its animation at the tank, `atTank` seconds), or back.
    void oneLoad(const char* tool, bool out, float atTank) {
        if (out) {
            carry(tool, kTankMouth, atTank);
            ASSERT_TRUE(h->moveTo(kBucket));
            h->seconds(0.5f);
            letGo(1.4f);
            return;
        }
        carry(tool, kBucket, 0.5f);
        letGo(1.4f);
        carry(tool, kTankMouth, 0.5f);
        letGo(1.6f);
    }
    // Each load moves the water's top edge by a fifth of its full height.
    void water(bool out) {
        for (int load = 1; load <= kLoads; ++load) {
            oneLoad(kWaterBucket, out, 1.4f);
            const int left = out ? kLoads - load : load;
            EXPECT_NEAR(waterHeight(), fullWater * left / kLoads, 0.01f) << "load " << load;
            EXPECT_NEAR(waterShown().rectSize().y, waterHeight(), 0.01f) << "load " << load;
        }
    }
    // Each load takes one sand piece away or brings it back.
    void sand(bool out) {
        for (int load = 1; load <= kLoads; ++load) {
            oneLoad(kShovel, out, 1.7f);
            EXPECT_EQ(sandShown(), out ? kLoads - load : load) << "load " << load;
        }
    }

    // Every decoration from its place into the bucket, or back to its own
    // place; from the bucket the front ones first, since they cover the rest.
    void decorations(bool out) {
        for (int k = 0; k < kPlaces; ++k) {
            std::string deco = out ? place(k) + "/Deco"
                                   : std::string(kBucket) + "/Slots/Slot" +
                                         std::to_string(kPlaces - 1 - k) + "/Deco";
            Node* home = at(deco).get<DecosScript>()->posInsideTank;
            carry(deco, out ? std::string(kBucket) : home->path(), 0.8f);
            letGo(0.6f);
        }
    }
    std::string place(int k) const {
        return std::string(kInsideTank) + "/Place" + std::to_string(k + 1);
    }
    std::vector<Vec3> decorationSpots() const {
        std::vector<Vec3> spots;
        for (int k = 0; k < kPlaces; ++k) spots.push_back(at(place(k) + "/Deco").position());
        return spots;
    }

    // Rubs (or showers) every stain in turn without letting go.
    void glass(const char* tool, float perStain) {
        ASSERT_TRUE(h->pressOn(tool));
        h->frames(1);
        for (int i = 1; i <= kStains; ++i) {
            ASSERT_TRUE(h->moveTo(tank("Stains/Stain" + std::to_string(i))));
            h->seconds(perStain);
        }
        letGo(0.2f);
    }

    // Takes the fish from the help tank one by one and lets each go in the tank.
    void fishIn() {
        for (std::size_t k = 1; k <= flow().fishes.size(); ++k) {
            carry(kNet, kHelpTank, 0.6f);
            letGo(0.2f);
            ASSERT_EQ(bag()->childCount(), 1u) << "no fish taken out for " << k;
            carry(kNet, kTankMouth, 0.4f);
            letGo(0.8f);
            EXPECT_EQ(fishIn(kInsideTank).size(), k);
        }
    }

    TempDir dir;
    std::unique_ptr<Headless> h;
    Node* net = nullptr;  // it leaves its path while it is in a tank
    float fullWater = 0;
};

TEST_F(CleaningMode, TheNetDraggedPastTheEdgeStaysOnTheScreen) {
    auto onScreen = [&] {
        const Vec3 p = Camera::worldToScreen(at(kNet).position());
        return p.x >= 0 && p.x <= Screen::width() && p.y >= 0 && p.y <= Screen::height();
    };
    h->seconds(1);  // the curtain lifts
    ASSERT_TRUE(h->pressOn(kNet));
    h->frames(1);
    for (Vec2 past : {Vec2{2600, 500}, Vec2{-400, -300}}) {
        h->moveTo(past);
        h->seconds(1);
        EXPECT_TRUE(onScreen()) << past.x << "," << past.y;
    }
    letGo(2);
    EXPECT_TRUE(onScreen());
    ASSERT_TRUE(h->pressOn(kNet)) << "the net can be picked up again";
}

TEST_F(CleaningMode, TheTenScreensEmptyAndFillTheTankAndEndWithTheAward) {
    ASSERT_NO_FATAL_FAILURE(expectHandShows(kNet, "IndicatorTank", kTankMouth));
    ASSERT_EQ(flow().nextScreenIndex(), 1);
    net = &at(kNet);
    fullWater = waterHeight();
    const std::vector<Vec3> decorationsAtStart = decorationSpots();

    ASSERT_NO_FATAL_FAILURE(fishOut());
    ASSERT_NO_FATAL_FAILURE(expectEnded(0, kNet));

    h->seconds(1);
    ASSERT_NO_FATAL_FAILURE(water(true));
    EXPECT_EQ(bucketSprite("WaterFill"), "tank/bucket_water5");
    EXPECT_EQ(waterShown().get<Image>()->sprite.name, "tank/water_fresh");
    ASSERT_NO_FATAL_FAILURE(expectEnded(1, kWaterBucket));

    h->tap(kWall);  // the hand starts again
    ASSERT_NO_FATAL_FAILURE(expectHandShows(place(0) + "/Deco", "IndicatorBucket", kBucket));
    ASSERT_NO_FATAL_FAILURE(decorations(true));
    // Each is heard as it is picked up and as it settles in the bucket.
    EXPECT_EQ(played("PickUp"), kPlaces);
    EXPECT_EQ(played("Drop"), kPlaces);
    ASSERT_NO_FATAL_FAILURE(expectEnded(2, nullptr));

    h->seconds(1);
    ASSERT_NO_FATAL_FAILURE(sand(true));
    EXPECT_EQ(bucketSprite("SandFill"), "tank/bucket_sand5");
    ASSERT_NO_FATAL_FAILURE(expectEnded(3, kShovel));

    h->seconds(1);
    ASSERT_NO_FATAL_FAILURE(glass(kSponge, 1.5f));
    for (int i = 1; i <= kStains; ++i) EXPECT_EQ(foam(i).color.a, 1.0f) << "stain " << i;
    ASSERT_NO_FATAL_FAILURE(expectEnded(4, kSponge));

    h->seconds(1);
    ASSERT_NO_FATAL_FAILURE(glass(kShower, 1.3f));
    for (int i = 1; i <= kStains; ++i) {
        EXPECT_EQ(stain(i).color.a, 0.0f) << "stain " << i;
        EXPECT_EQ(foam(i).color.a, 0.0f) << "stain " << i;
    }
    ASSERT_NO_FATAL_FAILURE(expectEnded(5, kShower));

    h->seconds(1.5f);  // the big bucket comes back with the sand
    ASSERT_NO_FATAL_FAILURE(sand(false));
    ASSERT_NO_FATAL_FAILURE(expectEnded(6, kShovel));

    h->seconds(2);
    // Where each decoration goes back is outlined until it is in.
    const auto outlined = [this] {
        int n = 0;
        for (int k = 0; k < kPlaces; ++k) n += h->node(place(k) + "/Outline") ? 1 : 0;
        return n;
    };
    EXPECT_EQ(outlined(), kPlaces);
    {  // Let go over the wall, a decoration goes back to its slot, as big as it was.
        const std::string deco = std::string(kBucket) + "/Slots/Slot4/Deco";
        const Vec3 size = at(deco).lossyScale();
        ASSERT_TRUE(h->pressOn(deco));
        h->frames(1);
        h->moveTo(kWall);
        h->seconds(0.5f);
        letGo(1.5f);
        EXPECT_NEAR(at(deco).lossyScale().x, size.x, 1e-4f);
        EXPECT_LT(glm::distance(at(deco).localPosition(), Vec3{0, 0, 10}), 0.01f);
    }
    EXPECT_EQ(outlined(), kPlaces) << "a decoration let go elsewhere leaves its place outlined";
    ASSERT_NO_FATAL_FAILURE(decorations(false));
    EXPECT_EQ(outlined(), 0);
    h->seconds(1);  // the last one glides home
    const std::vector<Vec3> decorationsAtEnd = decorationSpots();
    for (int k = 0; k < kPlaces; ++k) {
        EXPECT_NEAR(decorationsAtEnd[k].x, decorationsAtStart[k].x, 0.01f) << place(k);
        EXPECT_NEAR(decorationsAtEnd[k].y, decorationsAtStart[k].y, 0.01f) << place(k);
    }
    ASSERT_NO_FATAL_FAILURE(expectEnded(7, nullptr));

    h->seconds(1);
    ASSERT_NO_FATAL_FAILURE(water(false));
    ASSERT_NO_FATAL_FAILURE(expectEnded(8, kWaterBucket));

    EXPECT_EQ(played("WinSound"), 0);
    h->seconds(1);
    ASSERT_NO_FATAL_FAILURE(fishIn());
    ASSERT_NO_FATAL_FAILURE(expectEnded(9, kNet));
    for (Node* fish : fishIn(kInsideTank))
        EXPECT_TRUE(fish->get<ObjectMovementScript>()->enabled());
    EXPECT_EQ(played("WinSound"), 1);

    const auto& log = Log::texts();
    EXPECT_NE(std::find(log.begin(), log.end(), "Game Over"), log.end());
    EXPECT_EQ(h->node("Canvas/CleaningTutorial"), nullptr);
    const std::string popUp = "Canvas/PopUps/PopUpMessage/AnimationHolder/Body/";
    EXPECT_EQ(at(popUp + "HeaderHolder/TextHeader").get<Label>()->text, "Success!");
    EXPECT_EQ(at(popUp + "ContentHolder/TextBG/TextMessage").get<Label>()->text,
              "You have earned 10 coins. Now you have: 60 coins.");

    h->pause(true);
    h->frames(1);
    EXPECT_EQ(savedCoinsIn(dir.file("SavkeFile.dat")), 60);
    h->pause(false);

    // The award is seen: the counter this scene hides comes up, counts to the
    // new total with the jingle, and stays while the pop-up is open.
    ASSERT_NE(h->node("Canvas/Coins"), nullptr);
    h->seconds(CoinReward::kOpenSeconds + CoinReward::kBurstSeconds + CoinReward::kFlySeconds +
               CoinReward::kCountSeconds + 0.1f);
    EXPECT_EQ(at("Canvas/Coins/Text").get<Label>()->text, "60");
    EXPECT_EQ(played("CoinJingle"), 1);
    h->seconds(CoinReward::kHoldSeconds);
    EXPECT_NE(h->node("Canvas/Coins"), nullptr);

    // No dead end: the clean tank celebrates, and once the pop-up is closed
    // two big buttons offer another cleaning or home.
    EXPECT_TRUE(at("Canvas/Finale/Sparkles").get<ParticleEffect>()->isPlaying());
    EXPECT_GT(drawnAt("Canvas/Finale/Sparkles"), drawnAt("Canvas/PopUps/PopUpMessage/Dimmer"))
        << "the sparkles rise over the dimmer, seen";
    EXPECT_EQ(h->node("Canvas/Finale/Choice"), nullptr)
        << "under the pop-up it could not be pressed";
    auto* clownfish = at(std::string(kInsideTank) + "/FishClownfish").get<ObjectMovementScript>();
    const float calm = clownfish->movementSpeed;
    ASSERT_TRUE(h->tap(popUp + "ButtonsHolder/ButtonOk"));
    h->seconds(MenuManager::kPopUpCloseSeconds + 0.1f);
    EXPECT_EQ(clownfish->movementSpeed, calm * CleaningFinale::kHappySpeedFactor)
        << "the fish dance once the dimmer is gone";
    h->seconds(CleaningFinale::kChoicePopSeconds);
    EXPECT_NE(h->node("Canvas/Finale/Choice/Home"), nullptr);
    EXPECT_EQ(h->node("Canvas/Coins"), nullptr) << "hidden again with the pop-up";
    ASSERT_TRUE(h->tap("Canvas/Finale/Choice/Again"));
    h->seconds(3);
    EXPECT_EQ(h->engine().sceneName(), "AquariumCleaning");
    EXPECT_EQ(flow().nextScreenIndex(), 1) << "a fresh cleaning starts at its first screen";
    EXPECT_EQ(fishIn(kInsideTank).size(), 5u);
    EXPECT_EQ(h->node("Canvas/Finale"), nullptr);
    EXPECT_EQ(GlobalVariables::coins, 60);
}

}  // namespace
}  // namespace ff::test

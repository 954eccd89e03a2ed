// The sewing game, played the way a child plays it: drop the needle tool on
// a wound, which opens the sewing panel; press on the panel and move the
// finger so that the lagging needle passes each thread's first collider and
// then its second; lift the finger. The fixture's wound has three threads in
// columns; the needle tool has two wounds; two items finish the patient.
// The thread's "Empty" state does not hide its sewn picture, so a second
// wound can be sewn only if the game itself forgets the last one's stitches.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/global_variables.h"
#include "doctor/hold_item_over_item.h"
#include "doctor/level_manager.h"
#include "doctor/needle_controls.h"
#include "doctor/needle_script.h"
#include "hold_item_scene.h"
#include "mechanics/item_drag_script.h"
#include "platform/audio/headless_audio.h"
#include "platform/base/log.h"
#include "platform/base/screen.h"
#include "platform/effects/particle_effect.h"
#include "platform/headless/headless.h"
#include "platform/triggers/trigger_area.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/menu_manager.h"

namespace ff::test {
namespace {

const std::string kPanel = "Canvas/SewingPanel";
const std::string kWoundPicture = kPanel + "/WoundPivot/WoundPicture";
const std::string kDialog = "Canvas/PopUps/PopUpDialog";
const std::string kDialogText = kDialog + "/AnimationHolder/Body/ContentHolder/TextBG/TextDialog";
// Frames for the lagging needle to reach the finger.
constexpr int kFollowFrames = 20;
constexpr float kStartSeconds = NeedleControls::kStartPauseSeconds + 0.05f;

std::string collider(int thread, int which) {
    return kPanel + "/Thread" + std::to_string(thread) + "/Collider" + std::to_string(thread) +
           std::to_string(which);
}

class Sewing : public ::testing::Test {
  protected:
    void SetUp() override {
        tool = &scene.tool("Needle");
        game = at(kPanel).get<NeedleControls>();
        needle = &at(kPanel + "/Needle");
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(tool->targetItems.size(), 2u);
    }

    Node& at(const std::string& path) { return *scene.at(path); }
    std::string state(const std::string& path) { return scene.state(path); }
    bool sewn(int thread) {
        return at(kPanel + "/Thread" + std::to_string(thread) + "/Stitch").activeInHierarchy();
    }
    bool logged(const std::string& line) const {
        const auto texts = Log::texts();
        return std::find(texts.begin(), texts.end(), line) != texts.end();
    }
    int winSounds() {
        const auto& all = h.engine().headlessAudio().played();
        return static_cast<int>(std::count_if(all.begin(), all.end(),
                                              [](const auto& e) { return e.clip == "WinSound"; }));
    }
    Vec2 canvasPoint(float x, float y) { return {x + 960, y + 540}; }

    // Drops the needle tool on its wound `k`; the panel opens and its game
    // has started.
    void openOn(int k) {
        scene.holdOver("Needle", *tool->targetItems[k]);
        scene.release();
        ASSERT_TRUE(at(kPanel).activeInHierarchy());
        h.seconds(kStartSeconds);
    }
    // A while after the drop (the tools have frozen meanwhile), the close
    // button shuts the panel and frees the tools.
    void closePanel() {
        h.seconds(HoldItemOverItem::kFreezeSeconds);
        ASSERT_TRUE(h.tap(kPanel + "/Close"));
        h.seconds(MenuManager::kPopUpCloseSeconds + 0.1f);
    }
    // The finger goes down on the panel at `screen` and the needle follows.
    void pressAt(Vec2 screen) {
        h.press(screen);
        h.frames(kFollowFrames);
    }
    void pass(const std::string& path) {
        ASSERT_NE(h.node(path), nullptr) << path;
        h.moveTo(h.screenPointOf(path));
        h.frames(kFollowFrames);
    }
    void lift() {
        h.release();
        h.frames(1);
    }
    // From its start above thread 1 the needle reaches thread n's first
    // collider from above, so it crosses no other collider on the way. The
    // finger lifts in the frame after the stitch.
    void sew(int thread) {
        pressAt({h.screenPointOf(collider(thread, 1)).x, canvasPoint(0, 400).y});
        pass(collider(thread, 1));
        const int before = game->threadsPatched;
        h.moveTo(h.screenPointOf(collider(thread, 2)));
        for (int i = 0; i < kFollowFrames && game->threadsPatched == before; ++i) h.frames(1);
        lift();
    }
    void sewAll() {
        for (int n = 1; n <= 3; ++n) sew(n);
    }

    HoldItemScene scene{"Sewing"};
    Headless& h = scene.driver();
    HoldItemOverItem* tool = nullptr;
    NeedleControls* game = nullptr;
    Node* needle = nullptr;
};

TEST_F(Sewing, EachWoundTurnsTheWoundAndTheNeedleToItsOwnAngle) {
    int angle1 = 0, angle2 = 0;
    for (int k : {0, 1}) {
        SCOPED_TRACE("wound " + std::to_string(k));
        openOn(k);
        if (k == 0) {
            // Drawn when the panel first opens, once for the scene.
            angle1 = game->woundAngle1;
            angle2 = game->woundAngle2;
            for (int angle : {angle1, angle2}) {
                EXPECT_GE(angle, -30);
                EXPECT_LE(angle, -1);
            }
        }
        const float angle = static_cast<float>(k == 0 ? angle1 : angle2);
        EXPECT_FLOAT_EQ(at(kPanel + "/WoundPivot").localEulerAngles().z, angle);
        EXPECT_FLOAT_EQ(needle->localEulerAngles().z, angle + 180);
        EXPECT_EQ(NeedleControls::needleControls, game);
        EXPECT_FALSE(at(kPanel + "/Close/Finished").activeSelf());
        closePanel();
    }
    EXPECT_EQ(game->woundAngle1, angle1);
    EXPECT_EQ(game->woundAngle2, angle2);
}

TEST_F(Sewing, TheNeedleStartsEachGameAtItsStartAndStaysBelowTheTopMarker) {
    openOn(0);
    const Vec3 start = game->needleStartPosition;
    EXPECT_NEAR(needle->position().x, start.x, 1e-3);
    EXPECT_NEAR(needle->position().y, start.y, 1e-3);
    const float top = 0.7f * static_cast<float>(Screen::height());
    struct Case {
        float fingerY, needleY;
    };
    for (Case c : {Case{1000, top}, Case{600, 600}, Case{top, top}}) {
        SCOPED_TRACE("finger at " + std::to_string(c.fingerY));
        pressAt({500, c.fingerY});
        Vec2 at = Headless::screenPointOf(*needle);
        EXPECT_NEAR(at.x, 500, 1);
        EXPECT_NEAR(at.y, c.needleY, 1);
        lift();
    }
    // Once the finger is up the needle stays.
    Vec2 rest = Headless::screenPointOf(*needle);
    h.moveTo(canvasPoint(0, 0));
    h.frames(kFollowFrames);
    EXPECT_NEAR(Headless::screenPointOf(*needle).x, rest.x, 1e-3);
}

// The needle's route through the colliders, and what it sews.
struct Route {
    const char* name;
    std::vector<std::string> colliders;  // "11": thread 1's first collider
    std::set<int> sewnThreads;
    std::string woundState;
    std::string lastCollider;
};

void PrintTo(const Route& r, std::ostream* os) {
    *os << r.name;
}

class SewingRoute : public Sewing, public ::testing::WithParamInterface<Route> {};

TEST_P(SewingRoute, SewsOnlyThreadsWhoseFirstColliderCameJustBefore) {
    const Route& r = GetParam();
    openOn(0);
    // Each route begins with a collider the needle can reach straight from
    // its start, or with thread 1's second collider reached from the left.
    const std::string& first = r.colliders.front();
    Vec2 firstPoint = h.screenPointOf(collider(first[0] - '0', first[1] - '0'));
    pressAt(first[1] == '1' ? Vec2{firstPoint.x, canvasPoint(0, 400).y}
                            : Vec2{canvasPoint(-700, 0).x, firstPoint.y});
    for (const std::string& c : r.colliders) pass(collider(c[0] - '0', c[1] - '0'));
    lift();
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(sewn(n), r.sewnThreads.count(n) == 1) << "thread " << n;
    EXPECT_EQ(game->threadsPatched, static_cast<int>(r.sewnThreads.size()));
    EXPECT_EQ(state(kWoundPicture), r.woundState);
    EXPECT_EQ(needle->get<NeedleScript>()->lastColliderName, r.lastCollider);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, SewingRoute,
    ::testing::Values(
        Route{"FirstThenSecond", {"11", "12"}, {1}, "FirstStich", ""},
        Route{"SecondThenFirst", {"12", "11"}, {}, "Empty", "Collider11"},
        Route{"SecondFirstSecond", {"12", "11", "12"}, {1}, "FirstStich", ""},
        Route{"AnotherFirstReplacesTheMemory", {"11", "21", "22"}, {2}, "FirstStich", ""},
        Route{"ThirdThreadFirst", {"31", "32"}, {3}, "FirstStich", ""},
        Route{"SewnThreadAgain", {"11", "12", "11", "12"}, {1}, "FirstStich", ""},
        Route{"TwoThreads", {"11", "12", "21", "22"}, {1, 2}, "SecondStich", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sewing, ANeedleFarBehindTheFingerSewsNothing) {
    openOn(0);
    game->needleMovementSpeed = 3;  // 5% of the way per frame
    // The finger goes far below thread 1: the needle crosses both of its
    // colliders while more than two units behind.
    h.press(canvasPoint(-300, -500));
    h.frames(1);
    EXPECT_FALSE(needle->get<TriggerArea>()->enabled());
    h.frames(120);
    EXPECT_TRUE(needle->get<TriggerArea>()->enabled());
    lift();
    EXPECT_FALSE(sewn(1));
    EXPECT_EQ(game->threadsPatched, 0);
}

TEST_F(Sewing, TheLastStitchClosesTheWoundAndFreesTheTools) {
    openOn(0);
    Node* wound = tool->targetItems[0];
    sew(1);
    sew(2);
    EXPECT_EQ(state(kWoundPicture), "SecondStich");
    EXPECT_FALSE(tool->itemsDone[0]);
    sew(3);
    EXPECT_EQ(state(kWoundPicture), "ThirdStich");
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(state(kPanel + "/Thread" + std::to_string(n)), "Stiched");
    EXPECT_TRUE(at("Canvas/Success").get<ParticleEffect>()->isPlaying());

    h.seconds(NeedleControls::kDonePauseSeconds);
    EXPECT_TRUE(tool->itemsDone[0]);
    EXPECT_FALSE(tool->itemsDone[1]);
    EXPECT_TRUE(at(kPanel + "/Close/Finished").activeSelf());
    EXPECT_FALSE(wound->find("Pictures/Open")->get<Image>()->enabled());
    EXPECT_TRUE(wound->find("Pictures/Sewn")->get<Image>()->enabled());
    EXPECT_TRUE(wound->child("ParticleHolder")->get<ParticleEffect>()->isPlaying());
    EXPECT_FALSE(wound->child("AnimationHolder")->activeSelf());
    // One wound of two: the tool is not finished yet.
    EXPECT_EQ(LevelManager::levelManager->itemsUsedCounter, 0);
    EXPECT_EQ(state("Canvas/NeedleDone"), "Rest");
    EXPECT_TRUE(at(kPanel).activeSelf());  // the panel's own button closes it

    EXPECT_FALSE(logged("Game finished!"));
    h.seconds(NeedleControls::kFreeToolsPauseSeconds);
    EXPECT_TRUE(logged("Game finished!"));
    EXPECT_TRUE(tool->get<ItemDragScript>()->enabled());
}

TEST_F(Sewing, SewingTheLastWoundOfTheLastItemFinishesThePatient) {
    LevelManager::levelManager->itemsUsedCounter = 1;  // another tool is done
    openOn(0);
    sewAll();
    h.seconds(NeedleControls::kDonePauseSeconds + NeedleControls::kFreeToolsPauseSeconds);
    closePanel();
    EXPECT_EQ(LevelManager::levelManager->itemsUsedCounter, 1);
    Log::clear();

    // The same panel serves the second wound, from scratch.
    openOn(1);
    EXPECT_EQ(game->threadsPatched, 0);
    EXPECT_EQ(state(kWoundPicture), "Empty");
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(sewn(n)) << "thread " << n;
    sewAll();
    EXPECT_EQ(GlobalVariables::coins, 50);
    h.seconds(NeedleControls::kDonePauseSeconds);
    EXPECT_EQ(LevelManager::levelManager->itemsUsedCounter, 2);
    EXPECT_EQ(state("Canvas/NeedleDone"), "ItemDoneAnimation");
    EXPECT_EQ(GlobalVariables::coins, 55);
    EXPECT_TRUE(at(kDialog).activeSelf());
    EXPECT_EQ(at(kDialogText).get<Label>()->text,
              MenuManager::coinAwardText(GlobalVariables::coinsRewardDoctor, 55));
    EXPECT_EQ(at("Canvas/Coins/Text").get<Label>()->text, "55");
    EXPECT_FALSE(at("Canvas/DoctorTutorial").activeSelf());
    // "BigParticle" is no sound of the sound manager: the win stays silent.
    EXPECT_EQ(winSounds(), 0);

    // The finished tool waits longer before the tools are free again.
    h.seconds(NeedleControls::kToolFinishedPauseSeconds + NeedleControls::kFreeToolsPauseSeconds -
              0.1f);
    EXPECT_FALSE(logged("Game finished!"));
    h.seconds(0.2f);
    EXPECT_TRUE(logged("Game finished!"));

    // Restarted on the sewn wound (a binding of the panel may do that), the
    // game counts and pays nothing more.
    game->StartGame();
    h.seconds(kStartSeconds);
    sewAll();
    h.seconds(NeedleControls::kDonePauseSeconds + 0.1f);
    EXPECT_EQ(LevelManager::levelManager->itemsUsedCounter, 2);
    EXPECT_EQ(GlobalVariables::coins, 55);
}

TEST_F(Sewing, TheThroatGateTakesContactsOnlyWhileTheBlacknessOverlapsIt) {
    auto* gate = at("Canvas/Throat/Gate").get<TriggerArea>();
    auto dragOnto = [&](const std::string& what, Vec2 to) {
        ASSERT_TRUE(h.pressOn("Canvas/" + what));
        h.frames(1);
        h.moveTo(to);
        h.frames(10);
        h.release();
        h.frames(2);
    };
    const Vec2 throat = h.screenPointOf("Canvas/Throat");
    dragOnto("Pebble", throat);
    EXPECT_FALSE(gate->enabled());
    dragOnto("Pebble", canvasPoint(300, -450));
    dragOnto("BlacknessHolder", throat);
    EXPECT_TRUE(gate->enabled());
    dragOnto("BlacknessHolder", canvasPoint(-300, -450));
    EXPECT_FALSE(gate->enabled());
}

}  // namespace
}  // namespace ff::test

// The cleaning screen sequence: the start of the scene, each screen's tool
// or decoration state, the index past the last screen and the counters.
#include <gtest/gtest.h>

#include <string>

#include "cleaning/cleaning_manager.h"
#include "cleaning/register.h"
#include "mechanics/object_movement_script.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/headless/headless.h"
#include "platform/triggers/trigger_area.h"
#include "platform/ui/ui_group.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

// activeTools() reports in this order, whatever order the tools came in, so expected lists must
// follow it.
const char* const kTools[] = {"Net", "WaterBucket", "Shovel", "Bucket", "Sponge", "Shower"};
const Vec3 kSpawn{5, 4, 0};

// Six tools (the bucket fourth), two fish in a 1000 x 600 tank, two
// decorations at opacity 0.5 and two stains whose trigger areas start off.
class CleaningFlow : public ::testing::Test {
  protected:
    void SetUp() override {
        registerCleaningTypes();
        Log::clear();
        ASSERT_TRUE(h.load("Cleaning"));
        // The scene's start takes effect in this first frame, so every test begins with screen 0
        // already shown.
        h.frames(1);
        manager = h.engine().find("CleaningManager")->get<CleaningManager>();
        ASSERT_NE(manager, nullptr);
    }
    // Inactive nodes included.
    Node* tool(const std::string& name) { return h.engine().find("Tools")->find(name); }
    // The animator sits on the tool's first child, not on the tool node, so a tool without
    // children can't be asked for its state.
    std::string toolState(const std::string& name) {
        return tool(name)->child(std::size_t{0})->get<Animator>()->currentStateName();
    }
    std::vector<std::string> activeTools() {
        std::vector<std::string> out;
        for (const char* name : kTools)
            if (tool(name)->activeSelf()) out.push_back(name);
        return out;
    }
    Node* deco(int i) { return h.engine().find("Decos/Deco" + std::to_string(i)); }
    // Sends the flow on to the screen `index` (the start showed screen 0).
    void advanceTo(int index) {
        while (manager->nextScreenIndex() <= index) manager->activateNextScreen();
    }

    TempDir dir;
    // Declared after dir, whose path it is built from, and so destroyed before it.
    Headless h{dir.path(), 1, assetRoots("cleaning/fixtures")};
    // Points into the loaded scene, which owns the component.
    CleaningManager* manager = nullptr;
};

TEST_F(CleaningFlow, StartBringsTheNetAndLeavesOnlyTheBucket) {
    EXPECT_EQ(activeTools(), (std::vector<std::string>{"Net", "Bucket"}));
    EXPECT_EQ(tool("Net")->localPosition(), kSpawn);
    EXPECT_EQ(toolState("Net"), "NetArriving");
    // One past screen 0, which the start has just shown.
    EXPECT_EQ(manager->nextScreenIndex(), 1);
    EXPECT_EQ(CleaningManager::numOfDecos, 2);
    EXPECT_EQ(CleaningManager::numOfStains, 2);
    // The scene has these areas switched off, so finding them on shows that the start enabled
    // them.
    for (const char* stain : {"Stains/Stain0", "Stains/Stain1"})
        EXPECT_TRUE(h.engine().find(stain)->get<TriggerArea>()->enabled()) << stain;
}

TEST_F(CleaningFlow, StartKeepsFishNinetyUnitsInsideTheTank) {
    for (const char* path : {"Tank/Fish0", "Tank/Fish1"}) {
        auto* fish = h.engine().find(path)->get<ObjectMovementScript>();
        // Half the tank's size less 90 on each side: 600 / 2 - 90 = 210 for the height and 1000 /
        // 2 - 90 = 410 for the width.
        EXPECT_FLOAT_EQ(fish->topBorder, 210) << path;
        EXPECT_FLOAT_EQ(fish->botBorder, -210) << path;
        EXPECT_FLOAT_EQ(fish->leftBorder, -410) << path;
        EXPECT_FLOAT_EQ(fish->rightBorder, 410) << path;
    }
}

// Until the decorations screen they keep the scene's opacity and take no touches.
TEST_F(CleaningFlow, DecorationsStayAsSetButUnclickableUntilTheirScreen) {
    // Screen 1 brings in a tool and is the last one before the decorations' turn at screen 2.
    advanceTo(1);
    for (int i = 0; i < 2; ++i) {
        auto* group = deco(i)->get<UIGroup>();
        EXPECT_FLOAT_EQ(group->alpha, 0.5f);
        EXPECT_FALSE(group->interactable);
        EXPECT_FALSE(group->blocksRaycasts);
        EXPECT_FALSE(deco(i)->get<TriggerArea>()->enabled());
    }
}

struct Screen {
    int index;
    const char* tool;   // brought in, or nullptr
    const char* state;  // its arrival state
    // The scene's 0.5 lasts until screen 2 raises it to 1. Screens 3 to 6 have it at 0, and from
    // screen 7 on it is 1 again.
    float decoAlpha;    // the decorations' opacity after the screen
    bool decosClickable;
};

void PrintTo(const Screen& s, std::ostream* out) {
    *out << "screen " << s.index;
}

// The cases cover screens 1 to 9; screen 0 has none, as the fixture's first frame has already
// shown it.
class CleaningScreens : public CleaningFlow, public ::testing::WithParamInterface<Screen> {};

TEST_P(CleaningScreens, BringsItsToolOrDecorations) {
    const Screen& s = GetParam();
    // Stops one screen short. For screen 1 this does nothing, since screen 0 is already shown.
    advanceTo(s.index - 1);
    // Moving the tool away makes the position check below depend on this screen putting it back.
    // It matters for tools that come twice, such as the shovel at screens 3 and 6.
    if (s.tool) tool(s.tool)->setLocalPosition({-7, -7, 0});  // left somewhere by its last use
    advanceTo(s.index);
    EXPECT_EQ(manager->nextScreenIndex(), s.index + 1);
    if (s.tool) {
        EXPECT_TRUE(tool(s.tool)->activeSelf());
        // Every arrival starts from the same spot, wherever the tool was before.
        EXPECT_EQ(tool(s.tool)->localPosition(), kSpawn);
        EXPECT_EQ(toolState(s.tool), s.state);
    }
    for (int i = 0; i < 2; ++i) {
        auto* group = deco(i)->get<UIGroup>();
        EXPECT_FLOAT_EQ(group->alpha, s.decoAlpha) << "deco " << i;
        EXPECT_EQ(group->interactable, s.decosClickable) << "deco " << i;
        EXPECT_EQ(group->blocksRaycasts, s.decosClickable) << "deco " << i;
        EXPECT_EQ(deco(i)->get<TriggerArea>()->enabled(), s.decosClickable) << "deco " << i;
    }
    // An index the flow has no screen for is logged and still counted, so the index check above
    // would not notice it.
    EXPECT_FALSE(Log::contains("Wrong indexOfNextScreen " + std::to_string(s.index)));
}

// The flow never makes the decorations unclickable again: their own
// component does that once they are moved.
INSTANTIATE_TEST_SUITE_P(AllTen, CleaningScreens,
                         ::testing::Values(Screen{1, "WaterBucket", "WaterBucketArrive", 0.5f,
                                                  false},
                                           Screen{2, nullptr, nullptr, 1, true},
                                           Screen{3, "Shovel", "ShovelArrive", 0, true},
                                           Screen{4, "Sponge", "SpongeArrive", 0, true},
                                           Screen{5, "Shower", "ShowerArrive", 0, true},
                                           Screen{6, "Shovel", "ShovelArrive", 0, true},
                                           Screen{7, nullptr, nullptr, 1, true},
                                           Screen{8, "WaterBucket", "WaterBucketArrive", 1, true},
                                           Screen{9, "Net", "NetArriving", 1, true}));

TEST_F(CleaningFlow, CallsPastTheLastScreenLogAndStillAdvance) {
    // Leaves the next index at 10, the first one without a screen.
    advanceTo(9);
    Log::clear();
    manager->activateNextScreen();
    manager->activateNextScreen();
    EXPECT_EQ(Log::texts(), (std::vector<std::string>{"Wrong indexOfNextScreen 10",
                                                      "Wrong indexOfNextScreen 11"}));
    // The index isn't held at the end: two calls take it from 10 to 12, each logging the index it
    // was called with.
    EXPECT_EQ(manager->nextScreenIndex(), 12);
}

TEST_F(CleaningFlow, ResetCountersFollowsTheLists) {
    // The counters are static, so they are spoilt by hand first; the right values afterwards can
    // only come from a recount of the lists.
    CleaningManager::numOfDecos = 0;
    CleaningManager::numOfStains = 0;
    manager->ResetCounters();
    EXPECT_EQ(CleaningManager::numOfDecos, 2);
    EXPECT_EQ(CleaningManager::numOfStains, 2);

    Node* stain = h.engine().find("Stains/Stain0");
    stain->get<TriggerArea>()->setEnabled(false);
    // With the list empty the count has to fall to 0, even though both stains are still in the
    // scene.
    manager->stainList.clear();
    manager->ResetCounters();
    EXPECT_EQ(CleaningManager::numOfStains, 0);
    // A stain that is no longer listed is left alone, so its trigger area stays off.
    EXPECT_FALSE(stain->get<TriggerArea>()->enabled());
}

TEST_F(CleaningFlow, ToolWithoutAnimatorIsLoggedNotFatal) {
    // Entry 1 is the tool that screen 1 brings in, so the bucket takes the water bucket's place
    // there.
    manager->playerObjects[1] = tool("Bucket");  // the bucket has no first child
    advanceTo(1);
    EXPECT_TRUE(tool("Bucket")->activeSelf());
    EXPECT_EQ(tool("Bucket")->localPosition(), kSpawn);
    // The missing animator costs only the arrival animation: the tool is still active and placed,
    // and the flow moves on.
    EXPECT_EQ(manager->nextScreenIndex(), 2);
}

}  // namespace
}  // namespace ff::test

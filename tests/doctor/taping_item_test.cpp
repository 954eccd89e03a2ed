// The tapping tool, played the way a child plays it: press on the tool,
// move the finger onto its target, lift it, then tap the tool where it
// settled. The prerequisite tool, the taps and their lock-out, the finish
// with its coin award, and a tool with two targets.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/global_variables.h"
#include "doctor/doctor_tutorial.h"
#include "doctor/hold_item_over_item.h"
#include "doctor/level_manager.h"
#include "doctor/register.h"
#include "doctor/taping_item.h"
#include "mechanics/item_drag_script.h"
#include "platform/animation/animator.h"
#include "platform/audio/headless_audio.h"
#include "platform/base/log.h"
#include "platform/effects/particle_effect.h"
#include "platform/headless/headless.h"
#include "platform/triggers/trigger_area.h"
#include "platform/ui/label.h"
#include "shell/sound_manager.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

// The part before the first slash names a scene root and the rest is a path below it. The same
// strings serve at(), pressOn() and tap(), so they have to match the nodes of the TapingItem
// fixture scene.
const char* const kHammer = "Canvas/Tools/Hammer";
const char* const kMallet = "Canvas/Tools/Mallet";
const char* const kTarget = "Canvas/Targets/Target0";
const char* const kDialog = "Canvas/PopUps/PopUpDialog";

// The hammer (3 taps, sad-making, two looks, sound "Hammering") works on
// Target0 once the spray is finished; the mallet (2 taps, no prerequisite)
// works on Spot0 and Spot1. Two finished items complete the patient.
class TapingTool : public ::testing::Test {
  protected:
    // The types must be registered before the scene that uses them loads. soundOn and
    // tutorialPaused are statics and outlive a test, so they are put back here. A frame runs
    // before the components are fetched, and the pointers hold for this load alone: a test that
    // calls SetUp again gets new ones.
    void SetUp() override {
        registerDoctorTypes();
        Log::clear();
        SoundManager::soundOn = 1;
        DoctorTutorial::tutorialPaused = false;
        ASSERT_TRUE(h.load("TapingItem"));
        h.frames(1);
        hammer = at(kHammer).get<TapingItem>();
        mallet = at(kMallet).get<TapingItem>();
        spray = at("Canvas/Spray").get<HoldItemOverItem>();
        manager = LevelManager::levelManager;
        ASSERT_NE(hammer, nullptr);
        ASSERT_NE(mallet, nullptr);
        ASSERT_NE(spray, nullptr);
        ASSERT_NE(manager, nullptr);
    }

    // By path from a scene root, inactive nodes included.
    Node& at(const std::string& path) {
        // For "Canvas/Tools/Hammer" the root is "Canvas" and the rest "Tools/Hammer"; without a
        // slash, substr takes the whole string and the root itself is returned. The path must
        // exist, since the results are dereferenced unchecked. Where a node may be absent, the
        // tests ask h.node() and compare with null.
        std::size_t slash = path.find('/');
        Node* root = h.engine().find(path.substr(0, slash));
        return slash == std::string::npos ? *root : *root->find(path.substr(slash + 1));
    }
    std::string state(const std::string& path) {
        return at(path).get<Animator>()->currentStateName();
    }
    bool dragOn(const std::string& path) { return at(path).get<ItemDragScript>()->enabled(); }
    // Counts exact clip names over all the headless audio has recorded, so a test sees the total
    // so far and not just the plays since its last step.
    int played(const std::string& clip) {
        const auto& all = h.engine().headlessAudio().played();
        return static_cast<int>(
            std::count_if(all.begin(), all.end(), [&](const auto& e) { return e.clip == clip; }));
    }
    // The list is held in a local so that begin and end belong to the same container. The whole
    // line has to match, not a part of it.
    bool logged(const std::string& line) const {
        const auto texts = Log::texts();
        return std::find(texts.begin(), texts.end(), line) != texts.end();
    }
    // Marks the spray's targets done directly, without playing the spray. That meets the hammer's
    // prerequisite but adds nothing to the manager's itemsUsedCounter, which is why the tests
    // below count from 0.
    void finishSpray() { spray->itemsDone.assign(spray->itemsDone.size(), true); }

    // Press on the tool, move the finger onto the target (a frame to follow
    // it, a physics step to meet it, a frame for the freeze), lift it.
    void dragOnto(const char* tool, const std::string& target) {
        // The target's screen point is worked out before the press, so it is where the target
        // stood before anything moved.
        dragOnto(tool, h.screenPointOf(target));
    }
    // An ASSERT in a helper returns from the helper alone, and the calling test runs on. Tests
    // that depend on the tool having settled therefore assert readyForTapping themselves.
    void dragOnto(const char* tool, Vec2 screen) {
        ASSERT_TRUE(h.pressOn(tool));
        h.frames(1);
        h.moveTo(screen);
        h.frames(3);
        h.release();
        h.frames(1);
    }
    void tap(const char* tool) { ASSERT_TRUE(h.tap(tool)); }

    // Declared before h, which is built from its path; members are destroyed in reverse, so the
    // directory also outlasts h.
    TempDir dir;
    Headless h{dir.path(), 1, assetRoots("doctor/fixtures")};
    TapingItem* hammer = nullptr;
    TapingItem* mallet = nullptr;
    HoldItemOverItem* spray = nullptr;
    LevelManager* manager = nullptr;
};

TEST_F(TapingTool, SetsItselfUpAtRest) {
    EXPECT_EQ(hammer->targetItems, std::vector<NodeRef>{&at(kTarget)});
    EXPECT_EQ(hammer->itemsDone, std::vector<bool>{false});
    // canTap is the lock-out between taps and starts open, while readyForTapping comes with
    // settling on a target. A tool at rest has the first and not the second.
    EXPECT_TRUE(hammer->canTap);
    EXPECT_FALSE(hammer->readyForTapping);
    EXPECT_FALSE(at("Canvas/Indicators/Ind0").activeSelf());
    EXPECT_FALSE(at(std::string(kHammer) + "/ActiveLook").activeSelf());
    EXPECT_TRUE(at(std::string(kHammer) + "/RestingLook").activeSelf());
    EXPECT_EQ(mallet->itemsDone.size(), 2u);
    EXPECT_TRUE(mallet->indicatorImagesObjects.empty());
}

TEST_F(TapingTool, PickedUpItShowsItsWorkAndTheSadPatient) {
    ASSERT_TRUE(h.pressOn(kHammer));
    h.frames(1);
    EXPECT_TRUE(at("Canvas/Indicators/Ind0").activeSelf());
    EXPECT_TRUE(at(std::string(kHammer) + "/ActiveLook").activeSelf());
    EXPECT_FALSE(at(std::string(kHammer) + "/RestingLook").activeSelf());
    EXPECT_EQ(state("Canvas/Patient"), "CharacterSad");
    h.release();
    h.frames(1);
    EXPECT_FALSE(at("Canvas/Indicators/Ind0").activeSelf());
    EXPECT_EQ(state("Canvas/Patient"), "CharacterIdle");
}

TEST_F(TapingTool, AToolThatIsNotSadMakingLeavesThePatientsFaceAlone) {
    // The order of the two passes matters: the first presses and the second lets go of that same
    // press. "Idle" is the state the patient starts in, whereas a sad-making tool leaves
    // "CharacterIdle" behind, so still finding "Idle" after the release shows that the face was
    // not touched at all.
    for (bool release : {false, true}) {
        if (release) {
            h.release();
        } else {
            ASSERT_TRUE(h.pressOn(kMallet));
        }
        h.frames(1);
        EXPECT_EQ(state("Canvas/Patient"), "Idle") << (release ? "let go" : "picked up");
    }
}

TEST_F(TapingTool, EveryContactIsLoggedAndAnUnfinishedPrerequisiteBlinks) {
    // Not held: an unrelated object slides onto the resting tool.
    at("Canvas/Bystander").setPosition(at(kHammer).position());
    h.frames(2);
    EXPECT_TRUE(logged("Taping item touches: Bystander (TriggerArea)"));
    EXPECT_EQ(state("Canvas/Spray"), "ItemBlinking");
    // Ending the contact lets the spray fall back to its idle state; otherwise the blink expected
    // further down could be left over from this one.
    at("Canvas/Bystander").setPosition(at("Canvas/TopLimit").position());
    h.frames(2);
    EXPECT_EQ(state("Canvas/Spray"), "SprayIdle");

    // Held over its own target: the blink again, and no settling.
    dragOnto(kHammer, kTarget);
    EXPECT_TRUE(logged("Taping item touches: Target0 (TriggerArea)"));
    EXPECT_EQ(state("Canvas/Spray"), "ItemBlinking");
    EXPECT_FALSE(hammer->readyForTapping);
    // Dragging stays on because the freeze belongs to settling, which the unfinished spray
    // prevents.
    EXPECT_TRUE(dragOn(kHammer));
}

TEST_F(TapingTool, OnItsTargetItSettlesAndFreezesTheOtherTools) {
    finishSpray();
    dragOnto(kHammer, kTarget);
    ASSERT_TRUE(hammer->readyForTapping);
    EXPECT_EQ(hammer->activeTarget, &at(kTarget));
    const Vec3 p = at(kHammer).position(), t = at(kTarget).position();
    EXPECT_NEAR(p.x, t.x, 1e-4f);
    EXPECT_NEAR(p.y, t.y, 1e-4f);
    // The finger is already up here, so the enlarged scale stays while the tool sits on its
    // target.
    EXPECT_EQ(at(kHammer).localScale(), (Vec3{1.5f, 1.5f, 1}));
    EXPECT_TRUE(at(std::string(kHammer) + "/OnTarget").activeSelf());
    EXPECT_TRUE(at("Canvas/TapHint").activeSelf());
    EXPECT_FALSE(at("Canvas/Indicators/Ind0").activeSelf());
    EXPECT_EQ(state(std::string(kTarget) + "/AnimationHolder"), "Target0Active");
    EXPECT_TRUE(DoctorTutorial::tutorialPaused);
    // The hammer is in the list too: once settled it is to be tapped, and a press must not drag it
    // off the target.
    for (const char* tool : {kHammer, kMallet, "Canvas/Outer/Comb", "Canvas/Inner/Scissors"})
        EXPECT_FALSE(dragOn(tool)) << tool;
}

// The glide is in world units: the canvas is 10 units tall, so only a
// target whose node lies over 10 units from its trigger area is glided to.
TEST_F(TapingTool, AFarTargetIsReachedInStepsOfAFifthOfAUnit) {
    finishSpray();
    Node& target = at(kTarget);
    // Taken before the target is moved. The node then goes 12 * 108 = 1296 canvas units to the
    // right and its trigger area is offset by as much to the left, so the area stays under this
    // point and the tool still meets it here, 12 world units from the node.
    const Vec2 area = h.screenPointOf(kTarget);
    const float canvasUnitsPerWorldUnit = 108;
    const float away = 12 * canvasUnitsPerWorldUnit;
    target.setAnchoredPosition(target.anchoredPosition() + Vec2{away, 0});
    target.get<TriggerArea>()->offset = {-away, 0};
    dragOnto(kHammer, area);
    EXPECT_FALSE(hammer->readyForTapping);
    // About two units to go, at most one step per frame at this frame rate.
    float largest = 0;
    int frames = 0;
    // The bound keeps a glide that never arrives from hanging the test; the assertion after the
    // loop then fails instead. The final jump is left out of the largest step, as it covers the
    // remaining distance at once.
    for (; !hammer->readyForTapping && frames < 60; ++frames) {
        const float x = at(kHammer).position().x;
        h.frames(1);
        // The last frame places it on the target at once.
        if (!hammer->readyForTapping) largest = std::max(largest, at(kHammer).position().x - x);
    }
    EXPECT_NEAR(largest, 0.2f, 1e-4f);
    // About 2 units at 0.2 a step take some 10 frames.
    EXPECT_GE(frames, 10);
    ASSERT_TRUE(hammer->readyForTapping);
    EXPECT_NEAR(at(kHammer).position().x, target.position().x, 1e-4f);
}

// The number of entries in states decides how many taps are made, so it can differ from
// tapsNeeded: the case with 0 needed still has one tap. The sounds are counted apart because a tap
// can be silent.
struct Taps {
    const char* name;
    int tapsNeeded;
    const char* itemSound;
    std::vector<std::string> states;  // after each tap
    int sounds;
};
// GoogleTest finds this by argument-dependent lookup and uses it to name the parameter in failure
// messages; without it the struct would be printed as raw bytes.
void PrintTo(const Taps& t, std::ostream* os) {
    *os << t.name;
}

// A suite of its own, because GoogleTest wants one fixture class per suite and TEST_P needs the
// parameter interface on it.
class TapingToolTaps : public TapingTool, public ::testing::WithParamInterface<Taps> {};

TEST_P(TapingToolTaps, TheLastTapFinishesTheTarget) {
    const Taps& c = GetParam();
    hammer->tapsNeeded = c.tapsNeeded;
    hammer->itemSound = c.itemSound;
    finishSpray();
    dragOnto(kHammer, kTarget);
    for (std::size_t k = 0; k < c.states.size(); ++k) {
        tap(kHammer);
        EXPECT_EQ(state(kHammer), c.states[k]) << "tap " << k + 1;
        EXPECT_FALSE(at("Canvas/TapHint").activeSelf());
        // The target is still unfinished 0.65 s after each tap, the last one included, and the
        // next 0.05 s carries it past the tap's end. Finishing thus waits for the tap to play out,
        // and the following tap in the loop comes after the lock-out.
        h.seconds(0.65f);
        EXPECT_FALSE(hammer->itemsDone[0]) << "tap " << k + 1;
        h.seconds(0.05f);
    }
    EXPECT_TRUE(hammer->itemsDone[0]);
    EXPECT_EQ(state(kHammer), "HammerIdle");
    EXPECT_FALSE(hammer->readyForTapping);
    EXPECT_EQ(manager->itemsUsedCounter, 1);
    EXPECT_EQ(state("Canvas/Marks/HammerDone"), "ItemDoneAnimation");
    EXPECT_FALSE(DoctorTutorial::tutorialPaused);
    EXPECT_EQ(state("Canvas/Patient"), "CharacterIdle");
    EXPECT_EQ(played("Hammering"), c.sounds);
}

// The empty first argument leaves the suite name without a prefix. The names from the lambda must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    , TapingToolTaps,
    ::testing::Values(
        Taps{"ThreeTaps", 3, "Hammering", {"HammerTap", "HammerTap", "HammerTapingFinal"}, 3},
        Taps{"OneTap", 1, "Hammering", {"HammerTapingFinal"}, 1},
        Taps{"Silent", 3, "", {"HammerTap", "HammerTap", "HammerTapingFinal"}, 0},
        // Set up with no taps, a tool still finishes instead of counting on.
        Taps{"NoTapsNeeded", 0, "Hammering", {"HammerTapingFinal"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TapingTool, ATouchWithinATapIsIgnored) {
    finishSpray();
    dragOnto(kHammer, kTarget);
    tap(kHammer);
    h.seconds(0.3f);
    tap(kHammer);
    h.seconds(0.4f);
    // The touches come at 0 and 0.3 s and this is checked at 0.7 s. Had the second one restarted
    // the lock-out, just 0.4 s of it would have passed and canTap would still be false.
    EXPECT_EQ(hammer->tapsOnItem, 1);
    EXPECT_TRUE(hammer->canTap);
    EXPECT_TRUE(at("Canvas/TapHint").activeSelf());
    tap(kHammer);
    h.seconds(0.75f);
    EXPECT_EQ(hammer->tapsOnItem, 2);
    EXPECT_EQ(played("Hammering"), 2);
}

TEST_F(TapingTool, ToolWithoutTapAnimationTakesNoTaps) {
    hammer->itemAnimatedWhenOverItem = false;
    finishSpray();
    dragOnto(kHammer, kTarget);
    // The tool settles as usual; the flag bars the taps and not the way there.
    ASSERT_TRUE(hammer->readyForTapping);
    tap(kHammer);
    h.seconds(1);
    EXPECT_EQ(hammer->tapsOnItem, 0);
    EXPECT_EQ(played("Hammering"), 0);
}

TEST_F(TapingTool, AfterTheLastTapTheToolGoesHomeAndIsNoLongerTapped) {
    hammer->tapsNeeded = 1;
    finishSpray();
    const Vec3 home = at(kHammer).localPosition();
    dragOnto(kHammer, kTarget);
    tap(kHammer);
    h.seconds(0.72f);
    ASSERT_TRUE(hammer->itemsDone[0]);
    const std::string graphics = std::string(kTarget) + "/AnimationHolder";
    // Counted from the tap, this is 1.62 s, with the target's graphics still shown and the tools
    // frozen. The next step makes it 1.77 s, by which time the graphics are gone, the particles
    // play and dragging is back.
    h.seconds(0.9f);
    EXPECT_TRUE(at(graphics).activeSelf());
    EXPECT_FALSE(dragOn("Canvas/Outer/Comb"));
    h.seconds(0.15f);
    EXPECT_FALSE(at(graphics).activeSelf());
    EXPECT_TRUE(at(std::string(kTarget) + "/ParticleHolder").get<ParticleEffect>()->isPlaying());
    for (const char* tool : {kHammer, kMallet, "Canvas/Outer/Comb", "Canvas/Inner/Scissors"})
        EXPECT_TRUE(dragOn(tool)) << tool;
    h.seconds(2);
    const Vec3 p = at(kHammer).localPosition();
    EXPECT_NEAR(p.x, home.x, 0.5f);
    EXPECT_NEAR(p.y, home.y, 0.5f);
    EXPECT_FALSE(at(std::string(kHammer) + "/ActiveLook").activeSelf());
    EXPECT_TRUE(at(std::string(kHammer) + "/RestingLook").activeSelf());

    // At home the tool is no longer ready for tapping, so this touch must add no sound, no count
    // and no animation.
    tap(kHammer);
    h.seconds(1);
    EXPECT_EQ(played("Hammering"), 1);
    EXPECT_EQ(manager->itemsUsedCounter, 1);
    EXPECT_EQ(state(kHammer), "HammerIdle");
}

TEST_F(TapingTool, TheItemThatCompletesThePatientAwardsTheCoinsOnce) {
    // The pass without an award runs first, so no win sound or dialog from an awarded pass can be
    // mistaken for its own.
    for (int required : {2, 1}) {
        SCOPED_TRACE(required);
        // Reloads the scene for each pass and fetches the pointers anew, so the settings below
        // land on the new manager and hammer.
        SetUp();
        manager->itemsRequired = required;
        hammer->tapsNeeded = 1;
        // The coins are a static that carries over between tests, so the award is measured against
        // the value found here.
        const int coins = GlobalVariables::coins;
        finishSpray();
        dragOnto(kHammer, kTarget);
        tap(kHammer);
        h.seconds(0.75f);
        const bool awarded = required == 1;
        EXPECT_EQ(played("WinSound"), awarded ? 1 : 0);
        EXPECT_EQ(at("Canvas/Success").get<ParticleEffect>()->isPlaying(), awarded);
        EXPECT_EQ(GlobalVariables::coins, coins + (awarded ? 5 : 0));
        EXPECT_EQ(h.node(kDialog) != nullptr, awarded);
        EXPECT_EQ(h.node("Canvas/DoctorTutorial") == nullptr, awarded);
        if (!awarded) continue;
        EXPECT_EQ(at("Canvas/Coins/Text").get<Label>()->text, std::to_string(coins + 5));
        const std::string body = std::string(kDialog) + "/AnimationHolder/Body/";
        EXPECT_EQ(at(body + "HeaderHolder/TextHeader").get<Label>()->text, "Success!");
        EXPECT_EQ(
            at(body + "ContentHolder/TextBG/TextDialog").get<Label>()->text,
            "You have earned 5 coins. Now you have: " + std::to_string(coins + 5) + " coins.");
    }
}

// Two targets: each is settled on and tapped in turn; between them the tool
// is picked up again, and the count starts anew.
TEST_F(TapingTool, AToolWithTwoTargetsWorksEachInTurn) {
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const std::string target = mallet->targetItems[k]->path();
        dragOnto(kMallet, target);
        ASSERT_TRUE(mallet->readyForTapping);
        // The count is back at 0 on settling; kept from the first target, it would already stand
        // at 2 here.
        EXPECT_EQ(mallet->tapsOnItem, 0);
        tap(kMallet);
        h.seconds(0.75f);
        tap(kMallet);
        h.seconds(0.75f);
        EXPECT_TRUE(mallet->itemsDone[k]);
        EXPECT_FALSE(mallet->readyForTapping);
        // An item counts once, when the last of its targets is done: the counter is 0 after the
        // first target and 1 after the second.
        EXPECT_EQ(manager->itemsUsedCounter, static_cast<int>(k));
        h.seconds(2);  // home again
    }
    EXPECT_TRUE(mallet->CheckIfAllItemsAreFinished());
    EXPECT_EQ(state("Canvas/Marks/MalletDone"), "ItemDoneAnimation");
}

}  // namespace
}  // namespace ff::test

// The fish net, played the way a child plays it: press on the net, move the
// finger to the tank, a fish or the help tank, lift it. Both uses, the tank
// limits, letting go in the tank, and contacts that must change nothing.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "cleaning/cleaning_manager.h"
#include "cleaning/fish_net_script.h"
#include "cleaning/register.h"
#include "core/global_variables.h"
#include "mechanics/object_movement_script.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/base/screen.h"
#include "platform/headless/headless.h"
#include "platform/triggers/trigger_area.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/touch_receiver.h"
#include "shell/menu.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

// The paths hold only for the scene as loaded. A fish that is caught or delivered gets another
// parent, so Fish1 is later found under Canvas/HelpTank.
const char* const kNet = "Canvas/PlayerObjects/Net";
const char* const kTank = "Canvas/InsideTank";
const char* const kHelpTank = "Canvas/HelpTank";
const char* const kFish0 = "Canvas/InsideTank/Fish0";  // first in the flow's list, turned 15°
const char* const kFish1 = "Canvas/InsideTank/Fish1";  // swims mirrored
const char* const kPopUp = "Canvas/PopUps/PopUpMessage";
// Local position under PlayerObjects, where the net returns when let go empty; on screen this is
// the (1560, 220) given below.
const Vec3 kSpawn{0, -380, 0};

// Screen 1920 x 1080 pixels, canvas units equal to pixels, centre (960, 540).
// The tank spans x 160..960, y 350..850 with the net's limits at (210, 400)
// and x 910; the help tank spans x 1360..1760, y 400..800; the net (100 x
// 100, finger offset (10, 20), speed 60: one frame reaches the finger)
// spawns at (1560, 220). Fish0 sits at (360, 600), Fish1 at (760, 600).
class FishNet : public ::testing::Test {
  protected:
    void SetUp() override {
        registerCleaningTypes();
        // The log is shared by the whole process, so lines left by an earlier test would satisfy
        // the Log::contains checks here.
        Log::clear();
        ASSERT_TRUE(h.load("FishNet"));
        h.frames(1);
        netNode = at(kNet);
        net = netNode->get<FishNetScript>();
        ASSERT_NE(net, nullptr);
        manager = at("CleaningManager")->get<CleaningManager>();
        // The fish are looked up once, while they are still in the tank. The pointers stay good
        // when the fish change parents, which the kFish paths do not.
        fish0 = at(kFish0);
        fish1 = at(kFish1);
    }

    // By path from a scene root, inactive nodes included.
    Node* at(const std::string& path) {
        // Without a slash npos makes substr return the whole name, and the root itself is the
        // answer. With a slash the root has to exist, since the rest is searched from it.
        std::size_t slash = path.find('/');
        Node* root = h.engine().find(path.substr(0, slash));
        return slash == std::string::npos ? root : root->find(path.substr(slash + 1));
    }
    Node* bag() const { return netNode->find("Holder/Stick/Bag"); }
    Animator& netAnim() const { return *netNode->find("Holder")->get<Animator>(); }
    static int order(const Node* n) { return n->get<Canvas>()->sortingOrder; }
    TriggerArea& area(const char* path) { return *at(path)->get<TriggerArea>(); }
    // Canvas units equal pixels here, so the result compares directly with finger positions. The
    // net's centre normally lies (10, 20) from the finger.
    Vec2 netOnScreen() const {
        Vec3 s = Camera::worldToScreen(netNode->position());
        return {s.x, s.y};
    }
    std::string label(const std::string& below) {
        return at(std::string(kPopUp) + "/AnimationHolder/Body/" + below)->get<Label>()->text;
    }

    // A failed ASSERT in a helper leaves only the helper, and the test goes on. When a press
    // misses, this failure comes first and explains the later ones.
    void grab() { ASSERT_TRUE(h.pressOn(kNet)); }
    // A frame for the finger and two more so that a physics step sees the
    // net where it went.
    void moveTo(const char* path) {
        ASSERT_TRUE(h.moveTo(path));
        h.frames(2);
    }
    // The net has to enter the tank before it touches the fish, because a fish met outside the
    // tank is not caught. The 0.35 s outlast the 0.3 s hand-over, and the finger is still down at
    // the end.
    void catchFish(const char* fish) {
        grab();
        moveTo(kTank);
        moveTo(fish);
        h.seconds(0.35f);
    }
    // Needs the finger still down with a fish in the bag, as catchFish leaves it. The fish is let
    // go 0.6 s after the contact, so 0.65 s cover it.
    void deliver() {
        moveTo(kHelpTank);
        h.seconds(0.65f);
        h.release();
    }
    // Fish1 goes first, against the list's order, so that the second use can tell list order from
    // the order of leaving. The last 0.5 s add to the 0.65 s in deliver, which takes the net past
    // its leaving time of 1 s.
    void firstUse() {
        catchFish(kFish1);
        deliver();
        catchFish(kFish0);
        deliver();
        h.seconds(0.5f);
    }
    // The tools of the screens between the net's two uses have done their work.
    void toLastScreen() {
        while (manager->nextScreenIndex() <= 9) manager->activateNextScreen();
        h.frames(1);
    }
    // Lifts the finger with the fish already in the bag, so each trip to the tank starts with a
    // new press.
    void takeFromHelpTank() {
        grab();
        moveTo(kHelpTank);
        h.seconds(0.45f);
        h.release();
    }
    void releaseInTank() {
        grab();
        moveTo(kTank);
        h.seconds(0.65f);
        h.release();
    }
    // On the last screen: the first fish back in the tank, the second let go
    // over it at once.
    void bringBothFishBack() {
        // Returns right after the second fish's contact with the tank, while its release and the
        // net's leaving are still pending. Callers can act in that gap or wait about a second for
        // the award.
        takeFromHelpTank();
        releaseInTank();
        takeFromHelpTank();
        grab();
        moveTo(kTank);
        h.release();
    }

    // The directory is declared before the engine that is given its path, so it is created first
    // and destroyed last.
    TempDir dir;
    Headless h{dir.path(), 1, assetRoots("cleaning/fixtures")};
    Node* netNode = nullptr;
    FishNetScript* net = nullptr;
    CleaningManager* manager = nullptr;
    Node* fish0 = nullptr;
    Node* fish1 = nullptr;
};

TEST_F(FishNet, EnteringTheTankPutsTheNetBehindItsGlass) {
    grab();
    EXPECT_TRUE(net->isHoldingItem);
    moveTo(kTank);
    EXPECT_EQ(netNode->parent(), at(kTank));
    // The count already includes the net, so count minus one is the last child's index.
    EXPECT_EQ(netNode->siblingIndex(), static_cast<int>(at(kTank)->childCount()) - 1);
    EXPECT_EQ(order(netNode), -1);
    EXPECT_EQ(netAnim().currentStateName(), "NetInside");
    // The tank's own area stays off while the net is inside. It is on again after a delivery or
    // after letting go in the tank.
    EXPECT_FALSE(area("Canvas/InsideTank/ColliderHolder").enabled());
}

TEST_F(FishNet, ACaughtFishGoesIntoTheBagAMomentLater) {
    grab();
    moveTo(kTank);
    moveTo(kFish0);
    EXPECT_EQ(netAnim().currentStateName(), "CatchingFish");
    // moveTo itself runs three frames, 0.05 s, so at most 0.25 s have passed since the contact
    // here. The next wait brings the time to at least 0.35 s, beyond the 0.3 s hand-over.
    h.seconds(0.2f);
    EXPECT_EQ(fish0->parent(), at(kTank)) << "handed over before 0.3 s";

    h.seconds(0.15f);
    EXPECT_EQ(fish0->parent(), bag());
    EXPECT_EQ(fish0->localPosition(), Vec3(-165, -65, 0));
    // Fish0 starts turned by 15°, so zero angles show that the hand-over straightens it.
    EXPECT_EQ(fish0->localEulerAngles(), Vec3(0, 0, 0));
    EXPECT_FALSE(fish0->get<ObjectMovementScript>()->enabled());
    EXPECT_EQ(order(fish0), 2);
    // The hand-over also takes the net out of the tank and gives it back its outside sorting
    // order, ready for the way to the help tank.
    EXPECT_EQ(netNode->parent(), at("Canvas/PlayerObjects"));
    EXPECT_EQ(order(netNode), 6);
}

TEST_F(FishNet, ADeliveredFishSwimsInTheHelpTankFacingItsWay) {
    catchFish(kFish1);
    moveTo(kHelpTank);
    // The finger is still down: the contact with the help tank ends the hold by itself and puts
    // the net at a fixed spot.
    EXPECT_FALSE(net->isHoldingItem);
    EXPECT_EQ(netNode->localPosition(), Vec3(-170, -33, 0));
    EXPECT_EQ(netAnim().currentStateName(), "ReleasingFish");
    EXPECT_TRUE(area("Canvas/InsideTank/ColliderHolder").enabled());
    h.seconds(0.5f);
    EXPECT_EQ(fish1->parent(), bag()) << "let go before 0.6 s";

    h.seconds(0.15f);
    EXPECT_EQ(fish1->parent(), at(kHelpTank));
    EXPECT_EQ(fish1->localPosition(), Vec3(0, 0, 0));
    // Fish1 swims mirrored, and its negative x scale has to survive two changes of parent.
    EXPECT_EQ(fish1->localScale(), Vec3(-1, 1, 1));
    EXPECT_EQ(order(fish1), -2);
    auto* movement = fish1->get<ObjectMovementScript>();
    EXPECT_TRUE(movement->enabled());
    // The help tank is 400 wide and high, so its edges lie 200 from the centre; borders at 110 and
    // -110 keep the fish 90 inside them.
    EXPECT_FLOAT_EQ(movement->rightBorder, 110) << "borders from the help tank";
    EXPECT_FLOAT_EQ(movement->botBorder, -110);
    EXPECT_TRUE(netNode->activeSelf()) << "one fish is still in the tank";
}

TEST_F(FishNet, TheLastFishOutCallsTheBucketAndLeavesWithoutAnAward) {
    catchFish(kFish1);
    deliver();
    catchFish(kFish0);
    moveTo(kHelpTank);
    // The bucket is called at the contact, before the last fish has been let go, and touches on
    // the net end at the same moment.
    EXPECT_EQ(at("Canvas/PlayerObjects/Bucket")->get<Animator>()->currentStateName(),
              "BucketArrive");
    EXPECT_TRUE(netAnim().getBool("NetAway"));
    EXPECT_FALSE(netNode->get<TouchReceiver>()->enabled());

    // With moveTo's 0.05 s this makes about 0.95 s since the contact, just short of the net's 1 s;
    // the next 0.1 s cross it.
    h.seconds(0.9f);
    EXPECT_TRUE(netNode->activeSelf()) << "left before 1 s";
    h.seconds(0.1f);
    EXPECT_FALSE(netNode->activeSelf());
    EXPECT_FALSE(netAnim().getBool("NetAway"));
    EXPECT_EQ(manager->nextScreenIndex(), 2);
    EXPECT_EQ(fish0->parent(), at(kHelpTank));
    EXPECT_FALSE(Log::contains("Game Over"));
    // 50 is the starting balance, and the first use must leave it alone; only the end of the
    // second use adds 10.
    EXPECT_EQ(GlobalVariables::coins, 50);
    EXPECT_FALSE(at(kPopUp)->activeSelf());
}

TEST_F(FishNet, SecondUseBringsTheFishBackInListOrderThenAwardsTheCoins) {
    firstUse();  // Fish1 went out first
    toLastScreen();
    ASSERT_TRUE(netNode->activeSelf());
    EXPECT_TRUE(netNode->get<TouchReceiver>()->enabled());

    grab();
    moveTo(kHelpTank);
    EXPECT_FALSE(net->isHoldingItem);
    EXPECT_EQ(netNode->parent(), at(kHelpTank));
    EXPECT_EQ(netNode->localPosition(), Vec3(0, 160, 0));
    EXPECT_EQ(order(netNode), -1);
    EXPECT_EQ(netAnim().currentStateName(), "CatchingFish");
    // The area goes off at the contact, so the net cannot take a second fish while it carries one.
    // It comes on again once the fish is back in the tank.
    EXPECT_FALSE(area(kHelpTank).enabled());
    h.seconds(0.45f);
    h.release();
    EXPECT_EQ(fish0->parent(), bag()) << "the list's first fish comes first";

    releaseInTank();
    EXPECT_EQ(fish0->parent(), at(kTank));
    EXPECT_EQ(fish0->localPosition(), Vec3(0, 0, 0));
    EXPECT_TRUE(area(kHelpTank).enabled());

    takeFromHelpTank();
    EXPECT_EQ(fish1->parent(), bag());
    grab();
    moveTo(kTank);
    EXPECT_FALSE(netNode->get<TouchReceiver>()->enabled());
    // About 0.75 s after the contact: the fish has been let go at 0.6 s, but the ending at 0.8 s
    // is still to come.
    h.seconds(0.7f);
    EXPECT_FALSE(Log::contains("Game Over")) << "before 0.8 s";
    EXPECT_EQ(fish1->parent(), at(kTank));

    h.seconds(0.1f);
    // toLastScreen left the index at 10, so asking for one more screen logs this line. Here it is
    // the expected sign that the flow has run out of screens.
    EXPECT_TRUE(Log::contains("Wrong indexOfNextScreen 10"));
    EXPECT_TRUE(Log::contains("Game Over"));
    EXPECT_EQ(GlobalVariables::coins, 60);
    ASSERT_TRUE(at(kPopUp)->activeSelf());
    EXPECT_TRUE(at(kPopUp)->get<Menu>()->IsOpen());
    EXPECT_EQ(label("HeaderHolder/TextHeader"), "Success!");
    EXPECT_EQ(label("ContentHolder/TextBG/TextMessage"),
              "You have earned 10 coins. Now you have: 60 coins.");
    EXPECT_FALSE(at("Canvas/CleaningTutorial")->activeSelf());
    EXPECT_FALSE(netNode->activeSelf());
}

// The help tank's area is on again once the last fish is back, and the net
// is still on screen until it leaves: a contact then has no fish to take.
TEST_F(FishNet, AHelpTankContactAfterTheLastFishIsBackTakesNothing) {
    firstUse();
    toLastScreen();
    bringBothFishBack();

    // The net no longer takes touches after the last fish, so it is moved directly to bring about
    // the contact.
    netNode->setPosition(at(kHelpTank)->position());
    h.frames(3);
    EXPECT_NE(netNode->parent(), at(kHelpTank));
    EXPECT_TRUE(area(kHelpTank).enabled());

    h.seconds(1.0f);
    EXPECT_EQ(fish0->parent(), at(kTank));
    EXPECT_EQ(fish1->parent(), at(kTank));
    // A second award would show 70 here.
    EXPECT_EQ(GlobalVariables::coins, 60);
    EXPECT_EQ(label("ContentHolder/TextBG/TextMessage"),
              "You have earned 10 coins. Now you have: 60 coins.");
}

TEST_F(FishNet, TheAwardStopsAtTheLargestBalance) {
    firstUse();
    toLastScreen();
    // Three below the maximum, so adding 10 would overflow an int. The balance stops at
    // 2147483647, while the message still names the full 10 coins.
    GlobalVariables::coins = std::numeric_limits<int>::max() - 3;
    bringBothFishBack();
    h.seconds(1.0f);
    EXPECT_EQ(GlobalVariables::coins, std::numeric_limits<int>::max());
    EXPECT_EQ(label("ContentHolder/TextBG/TextMessage"),
              "You have earned 10 coins. Now you have: 2147483647 coins.");
}

struct LetGo {
    const char* name;
    std::function<void(Headless&)> act;
};
// Lets the test framework print a failing case by its name instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const LetGo& c) {
    return out << c.name;
}

class FishNetLetGo : public FishNet, public ::testing::WithParamInterface<LetGo> {};

// The net is in the tank but has caught nothing. One frame later it already lies at its spawn, so
// it jumps there and does not glide, and everything that entering the tank changed is undone.
TEST_P(FishNetLetGo, InsideTheTankSendsTheNetBackToItsSpawn) {
    grab();
    moveTo(kTank);
    ASSERT_EQ(netNode->parent(), at(kTank));
    GetParam().act(h);
    h.frames(1);
    EXPECT_FALSE(net->isHoldingItem);
    EXPECT_EQ(netNode->parent(), at("Canvas/PlayerObjects"));
    EXPECT_EQ(netNode->localPosition(), kSpawn);
    EXPECT_EQ(netAnim().currentStateName(), "Idle");
    EXPECT_EQ(order(netNode), 6);
    EXPECT_TRUE(area("Canvas/InsideTank/ColliderHolder").enabled());
}

// AppResumed sends the resume without a pause before it, so that notice alone is enough to make
// the net drop.
INSTANTIATE_TEST_SUITE_P(Ways, FishNetLetGo,
                         ::testing::Values(LetGo{"TouchReleased", [](Headless& h) { h.release(); }},
                                           LetGo{"AppPaused", [](Headless& h) { h.pause(true); }},
                                           LetGo{"AppResumed",
                                                 [](Headless& h) { h.pause(false); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FishNet, LettingGoAfterTheCatchKeepsTheFishAndPointsTheHandAtTheHelpTank) {
    catchFish(kFish1);
    Vec2 before = netOnScreen();
    h.release();
    // Unlike an empty net, one with a fish stays where the finger left it, so the child can pick
    // it up again from there.
    EXPECT_EQ(netOnScreen(), before);
    EXPECT_EQ(fish1->parent(), bag());
    h.seconds(3.1f);
    EXPECT_TRUE(at("Canvas/Indicators/HelpTankMark")->activeSelf());
    EXPECT_FALSE(at("Canvas/Indicators/TankMark")->activeSelf());
}

TEST_F(FishNet, AFishOutsideTheTankIsNotCaught) {
    catchFish(kFish1);
    deliver();
    grab();
    // Fish1 is found under its new parent. The net is empty and outside the tank, so it stays in
    // the hand, and the animator still shows the state left by the delivery.
    moveTo("Canvas/HelpTank/Fish1");
    h.seconds(0.5f);
    EXPECT_TRUE(net->isHoldingItem);
    EXPECT_EQ(netAnim().currentStateName(), "ReleasingFish");
    EXPECT_EQ(fish1->parent(), at(kHelpTank));
    EXPECT_TRUE(fish1->get<ObjectMovementScript>()->enabled());
}

struct Limit {
    const char* name;
    bool inTank;  // entered the tank first
    Vec2 finger;  // screen pixels
    Vec2 net;     // where the net's centre goes
};
std::ostream& operator<<(std::ostream& out, const Limit& c) {
    return out << c.name;
}

class FishNetLimits : public FishNet, public ::testing::WithParamInterface<Limit> {};

// At speed 60 a single frame covers the whole way, so the net's position right after the move is
// already the clamped one.
TEST_P(FishNetLimits, FollowsTheFingerWithinTheLimits) {
    const Limit& c = GetParam();
    grab();
    if (c.inTank) moveTo(kTank);
    h.moveTo(c.finger);
    EXPECT_NEAR(netOnScreen().x, c.net.x, 0.05f);
    EXPECT_NEAR(netOnScreen().y, c.net.y, 0.05f);
}

// Each expected point is the finger plus (10, 20), then clamped. LeftOfTheTank: (100, 600) gives
// (110, 620), and x rises to 210. BelowTheTank: (560, 300) gives (570, 320), and y rises to 400.
// The top limit of 756 holds in and out of the tank; the other three apply only after entering it.
INSTANTIATE_TEST_SUITE_P(
    Cases, FishNetLimits,
    ::testing::Values(Limit{"LeftOfTheTank", true, {100, 600}, {210, 620}},
                      Limit{"RightOfTheTank", true, {1000, 600}, {910, 620}},
                      Limit{"BelowTheTank", true, {560, 300}, {570, 400}},
                      Limit{"TopOfTheScreenInTheTank", true, {560, 900}, {570, 756}},
                      Limit{"OutsideTheTankOnlyTheTop", false, {100, 100}, {110, 120}},
                      Limit{"TopOfTheScreenOutside", false, {1850, 1000}, {1860, 756}}),
    [](const auto& info) { return std::string(info.param.name); });

struct Follow {
    const char* name;
    float draggingSpeed;
    bool animating;
    float share;  // of the way to the finger covered in one frame
};
std::ostream& operator<<(std::ostream& out, const Follow& c) {
    return out << c.name;
}

class FishNetFollow : public FishNet, public ::testing::WithParamInterface<Follow> {};

TEST_P(FishNetFollow, CoversItsShareOfTheWayEachFrame) {
    const Follow& c = GetParam();
    net->draggingSpeed = c.draggingSpeed;
    net->isAnimating = c.animating;
    grab();
    Vec2 from = netOnScreen();
    const Vec2 finger{1200, 300};
    h.moveTo(finger);
    // The start is read after the press, so any shift during the press is counted. From (1560,
    // 220) the goal is (1210, 320), and a share of one half would give (1385, 270).
    Vec2 expected = from + (finger + Vec2(10, 20) - from) * c.share;
    EXPECT_NEAR(netOnScreen().x, expected.x, 0.05f);
    EXPECT_NEAR(netOnScreen().y, expected.y, 0.05f);
}

// The share is the speed divided by 60 frames a second, at most 1: 30 gives 0.5, and 600 would
// give 10 but stops at the finger. While isAnimating is set the net does not follow at all.
INSTANTIATE_TEST_SUITE_P(Cases, FishNetFollow,
                         ::testing::Values(Follow{"HalfAtThirtyPerSecond", 30, false, 0.5f},
                                           Follow{"NeverPastTheFinger", 600, false, 1},
                                           Follow{"StillWhileAnimating", 60, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each call lacks something different and has its own message. The last one passes a real tank, so
// the unchanged parent shows that the net is not moved when there is no fish.
TEST_F(FishNet, CallsWithoutAFishOrTankAreLogged) {
    net->GetTheFish(nullptr);
    net->ReleaseTheFish(nullptr);
    net->ReleaseTheFish(at(kHelpTank));  // nothing caught yet
    EXPECT_TRUE(Log::contains("FishNetScript: no fish to put into the net"));
    EXPECT_TRUE(Log::contains("FishNetScript: no tank to let the fish go in"));
    EXPECT_TRUE(Log::contains("FishNetScript: no fish in the net to let go"));
    EXPECT_EQ(netNode->parent(), at("Canvas/PlayerObjects"));
}

// Nothing in the mode removes a fish; should something do so, the delayed
// steps find it gone and leave it: the hand-over ends quietly where it waits.
TEST_F(FishNet, AFishGoneBeforeItsHandOverIsLeftAlone) {
    grab();
    moveTo(kTank);
    moveTo(kFish0);
    // Destroyed within the 0.3 s wait, after the contact has chosen it. The routine must end
    // without the message for a null fish.
    fish0->destroy();
    h.seconds(0.35f);
    EXPECT_FALSE(net->isRoutineRunning("GetTheFishWithDelay"));
    EXPECT_FALSE(Log::contains("FishNetScript: no fish to put into the net"));
}

TEST_F(FishNet, AFishGoneBeforeItsReleaseIsLeftAlone) {
    catchFish(kFish1);
    moveTo(kHelpTank);
    // Destroyed between the contact and the release 0.6 s later. Unlike the hand-over into the
    // bag, this step does log that the net holds no fish.
    fish1->destroy();
    h.seconds(0.65f);
    EXPECT_TRUE(Log::contains("FishNetScript: no fish in the net to let go"));
}

}  // namespace
}  // namespace ff::test

// What a child sees each tool of the real doctor scene do: where it goes,
// when it counts, the pose it comes home in and the spot it works on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "doctor/level_manager.h"
#include "doctor/thermometer_reading.h"
#include "doctor_scene.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace ff::test {
namespace {

const std::string T = DoctorScene::kTools;
const std::string P = DoctorScene::kPanels;

// The world point drawn at the middle of a node's rectangle.
Vec2 drawnCentre(const Node& n) {
    return n.worldMatrix().apply(n.rectMin() + n.rectSize() * 0.5f);
}

// Whether a world point lies in the node's drawn rectangle.
bool drawnOver(const Node& n, Vec2 world) {
    Vec2 local = n.worldMatrix().inverse().apply(world);
    Vec2 min = n.rectMin(), max = min + n.rectSize();
    return local.x >= min.x && local.x <= max.x && local.y >= min.y && local.y <= max.y;
}

class DoctorTools : public ::testing::TestWithParam<std::uint64_t> {
  protected:
    DoctorScene s{GetParam()};
};

TEST_P(DoctorTools, TheDefibrillatorShocksTheHeartWhereItIsDrawn) {
    s.choosePatient(5);
    Node& heart = *s.targetsOf("Defibrillator")[0];
    s.dropOn(T + "Defibrillator", heart);
    s.driver().seconds(1);  // there, and the spark is out
    Node& zap = s.at(T + "Defibrillator/Zap");
    EXPECT_TRUE(drawnOver(heart, drawnCentre(zap)))
        << "the shock at " << drawnCentre(zap).x << "," << drawnCentre(zap).y << ", the heart at "
        << drawnCentre(heart).x << "," << drawnCentre(heart).y;
}

// Used last, the defibrillator counts only once its shock is chosen.
TEST_P(DoctorTools, TheDefibrillatorUsedLastCountsWhenItsShockIsChosen) {
    s.choosePatient(5);
    s.dressWounds();
    for (Node* wound : s.targetsOf("Needle")) {
        s.dropOn(T + "Needle", *wound);
        s.sewWound();
    }
    ASSERT_EQ(LevelManager::levelManager->itemsUsedCounter, 2);
    s.dropOn(T + "Defibrillator", *s.targetsOf("Defibrillator")[0]);
    s.driver().seconds(4);
    EXPECT_EQ(s.at("Canvas/Coins/Text").get<Label>()->text, "50") << "no award before the shock";
    EXPECT_EQ(s.driver().node("Canvas/PopUps/PopUpDialog"), nullptr) << "no Success! yet";
    s.tap(P + "ShockPopUp/AnimationHolder/Body/Medium");
    s.expectPatientDone();
}

TEST(DoctorShock, TheThreeShockChoicesLookDifferent) {
    DoctorScene s{1};
    s.choosePatient(5);
    s.dropOn(T + "Defibrillator", *s.targetsOf("Defibrillator")[0]);
    s.driver().seconds(3);
    std::vector<std::string> looks;
    for (const char* choice : {"Small", "Medium", "Big"})
        looks.push_back(
            s.at(P + "ShockPopUp/AnimationHolder/Body/" + choice).get<Image>()->sprite.name);
    EXPECT_NE(looks[0], looks[1]);
    EXPECT_NE(looks[1], looks[2]);
    EXPECT_NE(looks[0], looks[2]);
}

struct DropTool {
    int patient;
    const char* tool;
    const char* choice;  // tapped after the drop, if the drop opens one
};

void PrintTo(const DropTool& c, std::ostream* out) {
    *out << c.tool;
}

class DropToolPose : public ::testing::TestWithParam<DropTool> {
  protected:
    DoctorScene s{1};
};

// The finger lifts after the tools froze: the tool still comes home upright
// and at its size.
TEST_P(DropToolPose, ADropToolRestsUprightOnTheShelfAfterItsWork) {
    const DropTool& c = GetParam();
    s.choosePatient(c.patient);
    const std::string tool = T + c.tool;
    ASSERT_TRUE(s.driver().pressOn(tool));
    s.driver().frames(1);
    s.driver().moveTo(Headless::screenPointOf(*s.targetsOf(c.tool)[0]));
    s.driver().seconds(0.4f);
    s.driver().release();
    s.driver().seconds(0.6f);  // the slow hand lifts after the freeze
    if (c.choice) s.tap(c.choice);
    s.driver().seconds(5);
    Node& look = s.at(tool + "/Look");
    EXPECT_LE(std::abs(look.localEulerAngles().z), 3.5f) << "tilted";
    EXPECT_NEAR(look.localScale().x, 1, 0.01f) << "enlarged";
}

INSTANTIATE_TEST_SUITE_P(
    Shelf, DropToolPose,
    ::testing::Values(DropTool{1, "PlasterBox",
                               "Canvas/Panels/PlasterPopUp/AnimationHolder/Body/Stars"},
                      DropTool{2, "Powder", nullptr}, DropTool{5, "Needle", nullptr},
                      DropTool{5, "MedicineKit", nullptr}));

// The needle let go on one wound sews that wound, whichever it passed on
// the way there.
TEST_P(DoctorTools, TheNeedleSewsTheWoundItIsLetGoOver) {
    s.choosePatient(5);
    std::vector<Node*> wounds = s.targetsOf("Needle");
    ASSERT_EQ(wounds.size(), 2u);
    std::sort(wounds.begin(), wounds.end(),
              [](Node* a, Node* b) { return a->position().y > b->position().y; });
    Node& upper = *wounds[0];
    Node& lower = *wounds[1];
    ASSERT_TRUE(s.driver().pressOn(T + "Needle"));
    s.driver().frames(1);
    s.driver().moveTo(Headless::screenPointOf(lower));
    s.driver().seconds(0.4f);
    s.driver().moveTo(Headless::screenPointOf(upper));
    s.driver().seconds(0.4f);
    s.driver().release();
    s.driver().frames(2);
    s.sewWound();
    EXPECT_TRUE(upper.find("Pictures/Sewn")->get<Image>()->enabled()) << "the upper wound sewn";
    EXPECT_FALSE(lower.find("Pictures/Sewn")->get<Image>()->enabled()) << "the lower still open";
}

// A hold tool works only once it is on the spot: held beside a hook,
// touching its edge, it pulls nothing out however long.
TEST(DoctorHold, AHookRemoverHeldBesideAHookDoesNotPullIt) {
    DoctorScene s{1};
    s.choosePatient(2);
    Node& hook = *s.targetsOf("HookRemover")[0];
    ASSERT_TRUE(s.driver().pressOn(T + "HookRemover"));
    s.driver().frames(1);
    s.driver().moveTo(Headless::screenPointOf(hook) + Vec2{140, 0});
    s.driver().seconds(2);
    EXPECT_TRUE(hook.find("AnimationHolder")->activeSelf()) << "the hook is still in";
    s.driver().moveTo(Headless::screenPointOf(hook));
    s.driver().seconds(0.3f);
    EXPECT_TRUE(hook.find("AnimationHolder")->activeSelf()) << "not at once";
    s.driver().seconds(1.2f);
    EXPECT_FALSE(hook.find("AnimationHolder")->activeSelf()) << "out once held on it";
    s.driver().release();
}

// What a tool did shows: the spray soothes the scratchy mouth, a hook
// leaves a hole a child can see for the laser.
TEST(DoctorLooks, TheSprayVisiblySoothesTheMouth) {
    DoctorScene s{1};
    s.choosePatient(3);
    Node& mouth = *s.targetsOf("Spray")[0];
    EXPECT_TRUE(mouth.find("AnimationHolder")->activeSelf());
    s.holdOn(T + "Thermometer", *s.targetsOf("Thermometer")[0], 0.3f);
    s.driver().seconds(6.5f);
    s.holdOn(T + "Spray", mouth, 2);
    EXPECT_FALSE(mouth.find("AnimationHolder")->activeSelf()) << "soothed";
}

// The kit's cotton cleans the cut on its board, and the dressed wound
// loses its graze on the patient.
TEST(DoctorLooks, TheKitVisiblyCleansAndDresses) {
    DoctorScene s{1};
    s.choosePatient(5);
    Node& wound = *s.targetsOf("MedicineKit")[0];
    EXPECT_TRUE(wound.find("AnimationHolder")->activeSelf());
    s.dropOn(T + "MedicineKit", wound);
    s.driver().seconds(1);
    const std::string board = P + "KitPanel/AnimationHolder/Board/";
    Node& cut = s.at(board + "Patch/KitCottonSpot");
    EXPECT_TRUE(cut.find("AnimationHolder")->activeSelf());
    s.rubOn(board + "Group/KitCotton", cut, 1.6f);
    EXPECT_FALSE(cut.find("AnimationHolder")->activeSelf()) << "clean";
    s.dropOn(board + "Group/KitDrops", s.at(board + "Patch/KitDropsSpot"));
    s.driver().seconds(0.8f);
    s.holdOn(board + "Group/KitOintment", s.at(board + "Patch/KitOintmentSpot"), 1.5f);
    EXPECT_FALSE(wound.find("AnimationHolder")->activeSelf()) << "dressed";
}

// The throat is looked at in the dark: the light finds the throat, never
// the room behind the panel.
TEST(DoctorLooks, TheThroatPanelHidesTheRoomBehindIt) {
    DoctorScene s{1};
    s.choosePatient(3);
    s.tap(T + "ThroatLight/Locked");
    s.driver().seconds(1);
    Node& backdrop = s.at(P + "ThroatPanel/AnimationHolder/Backdrop");
    EXPECT_EQ(backdrop.get<Image>()->color.a, 1);
    EXPECT_GE(backdrop.rectSize().x, 1920);
    EXPECT_GE(backdrop.rectSize().y, 1080);
}

TEST(DoctorLooks, HookHolesAreBigEnoughToSee) {
    DoctorScene puffer{1};
    puffer.choosePatient(2);
    for (Node* hook : puffer.targetsOf("Laser"))
        EXPECT_GE(hook->find("Hole")->rectSize().x, 80) << hook->parent()->name();
}

// The measuring animation counts the reading up step by step, each shown
// 0.2 ahead of the stored value; a whole number shows no decimals.
TEST(DoctorLooks, TheThermometerCountsItsReadingUp) {
    DoctorScene s{1};
    s.choosePatient(3);
    Node& thermometer = s.at(T + "Thermometer");
    auto& reading = *thermometer.get<ThermometerReading>();
    const Label& label = *thermometer.find("Reading/Text")->get<Label>();
    for (const char* shown : {"35.9", "36.1", "36.3"}) {
        reading.AddValueToThemometer();
        EXPECT_EQ(label.text, shown);
    }
    EXPECT_DOUBLE_EQ(reading.thermometerValue, 35.5 + 3 * 0.2);
    EXPECT_EQ(ThermometerReading::shown(36.0), "36");
}

// A plaster goes on a scrape the sponge has to clean, powder where a hook
// was: never on unhurt skin.
TEST(DoctorSpots, PlastersAndPowderLieOnADrawnInjuryForEverySeed) {
    struct Pair {
        int patient;
        const char* tool;
        const char* injury;
    };
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        for (Pair p : {Pair{1, "PlasterBox", "Sponge"}, Pair{2, "Powder", "HookRemover"}}) {
            DoctorScene s{seed};
            s.choosePatient(p.patient);
            std::vector<Node*> injuries = s.targetsOf(p.injury);
            for (Node* spot : s.targetsOf(p.tool))
                EXPECT_TRUE(std::any_of(
                    injuries.begin(), injuries.end(),
                    [&](Node* injury) { return drawnOver(*injury, drawnCentre(*spot)); }))
                    << p.tool << " on " << spot->parent()->name() << ", seed " << seed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, DoctorTools, ::testing::Values(1u, 2u, 7u));

}  // namespace
}  // namespace ff::test

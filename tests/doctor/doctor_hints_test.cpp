// The hint in the real doctor scene fits what the child must do: a tap for
// a tool that is tapped, a drag for one that is dragged, and each panel's
// own gesture once the child has waited a few seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "doctor/doctor_tutorial.h"
#include "doctor_scene.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"

namespace ff::test {
namespace {

const std::string T = DoctorScene::kTools;
const std::string P = DoctorScene::kPanels;
constexpr float kIdle = 4.5f;  // a little more than the hint's wait

std::string hintGesture(DoctorScene& s) {
    return s.at(DoctorTutorial::kPath).get<Animator>()->currentStateName();
}
const Node* hintAt(DoctorScene& s) {
    return s.at(DoctorTutorial::kPath).get<DoctorTutorial>()->currentObject;
}

// Left alone, the hint goes round its demonstration for as long as the
// scene stays open; its passes write nothing to the log, and the touch that
// stops it writes one line.
TEST(DoctorHints, AnIdleHintGoesRoundWithoutFillingTheLog) {
    DoctorScene s{1};
    s.choosePatient(1);
    Log::clear();
    auto putBack = [] {
        const auto texts = Log::texts();
        return std::count(texts.begin(), texts.end(), "Position set to: Sponge");
    };
    s.driver().seconds(kIdle + 60);
    EXPECT_EQ(hintGesture(s), "HandTapAndDrag");
    EXPECT_EQ(putBack(), 0);
    s.driver().tap({1600, 1050});  // the floor beside the shelf
    EXPECT_EQ(putBack(), 1);
}

TEST(DoctorHints, ADraggedToolIsShownDraggedAndThePresentTapped) {
    DoctorScene s{1};
    s.choosePatient(3);
    s.driver().seconds(kIdle);
    EXPECT_EQ(hintGesture(s), "HandTapAndDrag");
    EXPECT_EQ(hintAt(s), &s.at(T + "Thermometer"));

    s.holdOn(T + "Thermometer", *s.targetsOf("Thermometer")[0], 0.3f);
    s.driver().seconds(6.5f);
    s.holdOn(T + "Spray", *s.targetsOf("Spray")[0], 2);
    s.driver().seconds(kIdle);
    EXPECT_EQ(hintAt(s), &s.at(T + "ThroatLight"));
    EXPECT_EQ(hintGesture(s), "HandTap") << "the present is tapped";
}

struct PanelCase {
    const char* name;
    int patient;
    std::function<void(DoctorScene&)> open;
    const char* firstGesture;  // where the panel's hint starts
};

const PanelCase kPanelCases[] = {
    {"Sewing", 5, [](DoctorScene& s) { s.dropOn(T + "Needle", *s.targetsOf("Needle")[0]); },
     "SewingPanel/AnimationHolder/Board/WoundPivot/Thread1/Collider11"},
    {"Kit", 5, [](DoctorScene& s) { s.dropOn(T + "MedicineKit", *s.targetsOf("MedicineKit")[0]); },
     "KitPanel/AnimationHolder/Board/Group/KitCotton"},
    {"Throat", 3, [](DoctorScene& s) { s.tap(T + "ThroatLight/Locked"); },
     "ThroatPanel/AnimationHolder/Body/BlacknessHolder"},
};

class DoctorPanelHints : public ::testing::TestWithParam<PanelCase> {};

TEST_P(DoctorPanelHints, AnOpenPanelShowsItsOwnGestureAfterAWait) {
    const PanelCase& c = GetParam();
    DoctorScene s{1};
    s.choosePatient(c.patient);
    c.open(s);
    s.driver().seconds(kIdle);
    EXPECT_NE(s.driver().node(std::string(DoctorTutorial::kPath) + "/Hand"), nullptr) << "shown";
    EXPECT_EQ(hintAt(s), &s.at(P + c.firstGesture));
    EXPECT_EQ(hintGesture(s), "HandTapAndDrag");
}

INSTANTIATE_TEST_SUITE_P(Panels, DoctorPanelHints, ::testing::ValuesIn(kPanelCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Once the cotton has done its part, the kit's hint moves on to the drops.
TEST(DoctorHints, TheKitHintMovesOnAsItsPartsAreDone) {
    DoctorScene s{1};
    s.choosePatient(5);
    s.dropOn(T + "MedicineKit", *s.targetsOf("MedicineKit")[0]);
    s.driver().seconds(1);
    const std::string kit = P + "KitPanel/AnimationHolder/Board/";
    s.rubOn(kit + "Group/KitCotton", s.at(kit + "Patch/KitCottonSpot"), 1.6f);
    s.driver().seconds(kIdle);
    EXPECT_EQ(hintAt(s), &s.at(kit + "Group/KitDrops"));
}

}  // namespace
}  // namespace ff::test

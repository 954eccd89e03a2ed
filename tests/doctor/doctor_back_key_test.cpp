// The back key inside the doctor mode closes the top pop-up or panel first,
// and the treatment goes on; with none open it leaves for the main menu.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "doctor/level_manager.h"
#include "doctor_scene.h"
#include "mechanics/item_drag_script.h"

namespace ff::test {
namespace {

const std::string T = DoctorScene::kTools;
const std::string P = DoctorScene::kPanels;

// One way to open a panel: which patient to choose, what to do, and the panel expected under P.
// The name becomes the end of the test's name, so it must be unique and made of letters and
// digits.
struct OpenPanel {
    const char* name;
    // Counted from 1, as choosePatient takes it.
    int patient;
    const char* panel;
    std::function<void(DoctorScene&)> open;
};

// Waits a full second, so the panel is up and the tools are frozen when the back key comes; the
// quick test further down leaves that wait out on purpose.
void dropFirst(DoctorScene& s, const char* tool) {
    s.dropOn(T + tool, *s.targetsOf(tool)[0]);
    s.driver().seconds(1);
}

const OpenPanel kPanels[] = {
    {"PlasterChoice", 1, "PlasterPopUp", [](DoctorScene& s) { dropFirst(s, "PlasterBox"); }},
    {"ShockChoice", 5, "ShockPopUp",
     [](DoctorScene& s) {
         // With the second inside dropFirst, three seconds pass before the choice is looked for.
         dropFirst(s, "Defibrillator");
         s.driver().seconds(2);  // the shock, and home again
     }},
    {"Sewing", 5, "SewingPanel", [](DoctorScene& s) { dropFirst(s, "Needle"); }},
    {"Kit", 5, "KitPanel", [](DoctorScene& s) { dropFirst(s, "MedicineKit"); }},
    {"Throat", 3, "ThroatPanel",
     [](DoctorScene& s) {
         s.tap(T + "ThroatLight/Locked");
         s.driver().seconds(1);
     }},
};

class DoctorBackKey : public ::testing::TestWithParam<OpenPanel> {
  protected:
    DoctorScene s{1};
};

TEST_P(DoctorBackKey, ClosesTheOpenPanelFirstThenLeavesTheMode) {
    const OpenPanel& c = GetParam();
    s.choosePatient(c.patient);
    // Names the active tools that can be dragged now. Comparing the whole list before and after
    // shows that closing a panel frees exactly the tools that were free, and none besides.
    auto draggable = [this] {
        std::vector<std::string> free;
        for (const auto& tool : s.at("Canvas/InnerItems").children()) {
            auto* drag = tool->get<ItemDragScript>();
            if (tool->activeSelf() && drag && drag->enabled()) free.push_back(tool->name());
        }
        return free;
    };
    const std::vector<std::string> before = draggable();
    c.open(s);
    // Fatal, because with no panel open the back key would leave the mode and the checks below
    // would mean nothing.
    ASSERT_NE(s.driver().node(P + c.panel), nullptr) << "open";
    s.driver().back();
    s.driver().seconds(1);
    EXPECT_EQ(s.driver().node(P + c.panel), nullptr) << "closed";
    ASSERT_NE(s.driver().node("LevelManager"), nullptr) << "still at the doctor's";
    EXPECT_EQ(draggable(), before) << "the tools free again";

    // The panel opens again as before.
    c.open(s);
    EXPECT_NE(s.driver().node(P + c.panel), nullptr) << "open again";
    // The first press closes the panel again; the second finds nothing open and leaves, with four
    // seconds for the transition.
    s.driver().back();
    s.driver().seconds(1);
    s.driver().back();
    s.driver().seconds(4);
    EXPECT_NE(s.driver().node("Canvas/Modes/ModeDoctor"), nullptr) << "the main menu";
    // Still the starting 50: a finished patient would have added 5.
    s.expectCoinsSaved(50);
}

// Backed out of at once, before the drop froze the tools: they stay free.
TEST(DoctorBackKeyQuick, BackingOutBeforeTheFreezeLeavesTheToolsFree) {
    DoctorScene s{1};
    s.choosePatient(5);
    s.dropOn(T + "Needle", *s.targetsOf("Needle")[0]);
    // Five frames after the release, counting the two in dropOn.
    s.driver().frames(3);
    s.driver().back();
    s.driver().seconds(1);
    // Looks at a tool other than the dropped one, after a second in which a freeze still on its
    // way from the drop would have shown.
    EXPECT_TRUE(s.at(T + "MedicineKit").get<ItemDragScript>()->enabled());
}

INSTANTIATE_TEST_SUITE_P(Panels, DoctorBackKey, ::testing::ValuesIn(kPanels),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ff::test

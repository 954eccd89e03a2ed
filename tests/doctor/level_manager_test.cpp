// The doctor scene's hub: which patient, injuries and tools a character
// button shows, what stays hidden, the tools' drag switches and the count of
// finished items.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "doctor/doctor_tutorial.h"
#include "doctor/level_manager.h"
#include "doctor/register.h"
#include "mechanics/item_drag_script.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/headless/headless.h"
#include "platform/ui/image.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

// Five patients (each with a "Body" child carrying an animator), injuries
// Injury0..13, inner items Item0..14 (even ones with a drag component, odd
// ones with an image) and a last marker "ToolDoneMark"; "Canvas/DoctorTutorial".
class Patients : public ::testing::Test {
  protected:
    void SetUp() override {
        registerDoctorTypes();
        Log::clear();
        DoctorTutorial::tutorialPaused = false;
        ASSERT_TRUE(h.load("LevelManager"));
        manager = h.engine().find("Manager")->get<LevelManager>();
        tutorial = h.engine().find("Canvas/DoctorTutorial")->get<DoctorTutorial>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // pointers without checking them again.
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(tutorial, nullptr);
        // One frame passes before any test looks, so what they see is the scene after start-up.
        h.frames(1);
    }
    Node* holder(const char* name) { return h.engine().find(name); }
    // Names come in child order and by each child's own switch, so expected lists must follow the
    // scene's order, and a hidden parent would not shorten the result.
    std::vector<std::string> shown(const char* holderName) {
        std::vector<std::string> names;
        for (const auto& child : holder(holderName)->children())
            if (child->activeSelf()) names.push_back(child->name());
        return names;
    }
    std::vector<ItemDragScript*> drags() {
        std::vector<ItemDragScript*> out;
        for (const auto& child : holder("InnerItems")->children())
            if (auto* drag = child->get<ItemDragScript>()) out.push_back(drag);
        return out;
    }

    TempDir dir;
    // Built from dir's path, so dir has to stay declared above it; it is also destroyed first,
    // while the directory still exists.
    Headless h{dir.path(), 1, assetRoots("doctor/fixtures")};
    LevelManager* manager = nullptr;
    DoctorTutorial* tutorial = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(Patients, NothingShowsAtStartButTheDoneMark) {
    EXPECT_EQ(LevelManager::levelManager, manager);
    EXPECT_EQ(shown("Patients"), Names{});
    EXPECT_EQ(shown("Injuries"), Names{});
    EXPECT_EQ(shown("InnerItems"), Names{"ToolDoneMark"});
    EXPECT_FALSE(tutorial->isRoutineRunning("ShowHand"));
}

struct SetUpCase {
    int number;
    const char* patient;
    Names injuries;
    Names innerItems;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of SetUpCase; without
// it a failing case would be printed as raw bytes.
void PrintTo(const SetUpCase& c, std::ostream* os) {
    *os << "patient " << c.number;
}

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PatientSetUp : public Patients, public ::testing::WithParamInterface<SetUpCase> {};

TEST_P(PatientSetUp, ShowsExactlyThePatientsInjuriesAndTools) {
    const SetUpCase& c = GetParam();
    manager->PatientSetUp(c.number);
    EXPECT_EQ(shown("Patients"), Names{c.patient});
    EXPECT_EQ(shown("Injuries"), c.injuries);
    Names items = c.innerItems;
    items.push_back("ToolDoneMark");  // it keeps its state throughout
    EXPECT_EQ(shown("InnerItems"), items);
    // The animator sits on the patient's Body child, not on the patient node, and the manager must
    // switch to the one belonging to the patient now shown.
    Node* body = holder("Patients")->child(c.patient)->child("Body");
    EXPECT_EQ(manager->characterAnimator, body->get<Animator>());
    EXPECT_TRUE(tutorial->isRoutineRunning("ShowHand"));
    EXPECT_FALSE(Log::contains("does not exist"));
}

// Tools come in threes: patient n gets Item 3(n-1) and the next two, so patient 4 gets 9 to 11.
// Injuries do not follow that rule, as patient 3 has only two; patient 4 therefore starts at
// Injury8 and not at Injury9.
INSTANTIATE_TEST_SUITE_P(
    Table, PatientSetUp,
    ::testing::Values(
        SetUpCase{1, "Patient1", {"Injury0", "Injury1", "Injury2"}, {"Item0", "Item1", "Item2"}},
        SetUpCase{2, "Patient2", {"Injury3", "Injury4", "Injury5"}, {"Item3", "Item4", "Item5"}},
        SetUpCase{3, "Patient3", {"Injury6", "Injury7"}, {"Item6", "Item7", "Item8"}},
        SetUpCase{4, "Patient4", {"Injury8", "Injury9", "Injury10"}, {"Item9", "Item10", "Item11"}},
        SetUpCase{
            5, "Patient5", {"Injury11", "Injury12", "Injury13"}, {"Item12", "Item13", "Item14"}}),
    [](const auto& info) { return "Patient" + std::to_string(info.param.number); });

class NoSuchPatient : public Patients, public ::testing::WithParamInterface<int> {};

TEST_P(NoSuchPatient, LogsAndStartsTheTutorialShowingNothing) {
    manager->PatientSetUp(GetParam());
    EXPECT_TRUE(
        Log::contains("Patient with index: " + std::to_string(GetParam()) + " does not exist!"));
    EXPECT_TRUE(tutorial->isRoutineRunning("ShowHand"));
    EXPECT_EQ(shown("Patients"), Names{});
    EXPECT_EQ(shown("Injuries"), Names{});
    EXPECT_EQ(shown("InnerItems"), Names{"ToolDoneMark"});
    // No animator is set for an unknown number, so code that plays the patient's face cannot count
    // on having one after this call.
    EXPECT_EQ(manager->characterAnimator, nullptr);
}

// Valid numbers run from 1 to 5, so 0 and 6 are the nearest misses on either side, and -1 covers
// negatives.
INSTANTIATE_TEST_SUITE_P(OutOfRange, NoSuchPatient, ::testing::Values(0, 6, -1));

TEST_F(Patients, DraggingSwitchesOnlyTheDragComponents) {
    // The even items from 0 to 14 make eight. Checking the count first keeps the loops below from
    // passing on an empty list.
    ASSERT_EQ(drags().size(), 8u);
    manager->DeactivateInnerItemsDragging();
    for (ItemDragScript* drag : drags()) EXPECT_FALSE(drag->enabled()) << drag->name();
    for (const auto& child : holder("InnerItems")->children()) {
        // The odd items carry an image and no drag component; their images must stay enabled,
        // since the switch is meant for dragging alone.
        if (auto* image = child->get<Image>()) {
            EXPECT_TRUE(image->enabled()) << child->name();
        }
    }

    manager->ActivateInnerItemsDragging();
    for (ItemDragScript* drag : drags()) EXPECT_TRUE(drag->enabled()) << drag->name();
}

TEST_F(Patients, AllItemsUsedOnlyAtTheRequiredCount) {
    // The count must equal the goal, not just reach it: 3 of 3 is true but 4 of 3 is false. An
    // item counted twice could therefore step past the finish without triggering it.
    const std::vector<std::pair<int, bool>> cases{{0, false}, {2, false}, {3, true}, {4, false}};
    for (auto [used, expected] : cases) {
        manager->itemsUsedCounter = used;
        EXPECT_EQ(manager->CheckIfAllItemsUsed(), expected) << used << " used of 3";
    }
}

TEST_F(Patients, ClockAnimationOnlyLogs) {
    manager->PlayClockAnimation();
    EXPECT_EQ(Log::texts().back(), "The clock is ticking...");
}

TEST_F(Patients, ALaterManagerTakesOverAndTheEarlierOneLeavesItInPlace) {
    auto* later = h.engine().find("Canvas")->createChild("LaterManager")->add<LevelManager>();
    EXPECT_EQ(LevelManager::levelManager, later);
    // The static already points to the later manager, so the earlier one may clear it on its way
    // out only if it still holds its own address. When the later one goes, the pointer must become
    // null and not dangle.
    manager->node()->destroy();
    h.frames(1);
    EXPECT_EQ(LevelManager::levelManager, later);
    later->node()->destroy();
    h.frames(1);
    EXPECT_EQ(LevelManager::levelManager, nullptr);
}

}  // namespace
}  // namespace ff::test

// Play without a pointer: the focus stands only on what a press would
// reach, in reading order for Tab and spatially for the arrows; it presses
// buttons through the touch delivery, carries what is not a button to the
// places it can act on, scans by itself for one switch, and is drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/screen.h"
#include "platform/headless/headless.h"
#include "platform/scene/node.h"
#include "platform/storage/prefs.h"
#include "platform/ui/focus_system.h"
#include "recorder.h"
#include "support/test_support.h"
#include "ui_probe.h"

namespace ff::test {
namespace {

class UiFocus : public ::testing::Test {
  protected:
    void SetUp() override {
        TouchProbe::registerType();
        ASSERT_TRUE(h.load("FocusBoard"));
        h.frames(1);
        journal().clear();
    }
    FocusSystem& focus() { return *h.engine().system<FocusSystem>(); }
    std::string focused() {
        Node* n = focus().focused();
        return n ? n->name() : "nothing";
    }
    // Presses and releases a key, a frame each; Shift held with `shift`.
    void key(Key k, bool shift = false) {
        InputState& in = h.engine().input();
        in.setKey(Key::Shift, shift);
        in.setKey(k, true);
        h.frames(1);
        in.setKey(k, false);
        in.setKey(Key::Shift, false);
        h.frames(1);
    }
    std::vector<std::string> visits(Key k, int times, bool shift = false) {
        std::vector<std::string> out;
        for (int i = 0; i < times; ++i) {
            key(k, shift);
            out.push_back(focused());
        }
        return out;
    }
    Vec2 pointOf(const std::string& path) { return Headless::screenPointOf(*h.node(path)); }

    TempDir dir;
    Headless h{dir.path(), 1, assetRoots("platform/fixtures")};
};

using Names = std::vector<std::string>;

TEST_F(UiFocus, TabReadsTheScreenAndSkipsWhatNoPressWouldReach) {
    EXPECT_EQ(focused(), "nothing") << "no focus before the first key";
    EXPECT_FALSE(focus().shown());
    // Not there: switched off, faded out, in a group that is shut, covered,
    // a mere picture, and a trigger area nothing is carried to.
    EXPECT_EQ(visits(Key::Tab, 6),
              (Names{"TopLeft", "TopRight", "Middle", "BottomLeft", "BottomRight", "TopLeft"}));
    EXPECT_EQ(visits(Key::Tab, 2, true), (Names{"BottomRight", "BottomLeft"})) << "Shift+Tab";

    h.node("Canvas/Cover")->setActive(false);
    EXPECT_EQ(visits(Key::Tab, 2), (Names{"Covered", "BottomRight"})) << "uncovered, it is there";
}

TEST_F(UiFocus, ArrowsGoToTheNearestThatWayAndStayWhenNothingIs) {
    struct Case {
        const char* from;
        Key arrow;
        const char* to;
    } cases[] = {
        // Nearer ahead wins over straight on; off to the side counts double.
        {"TopLeft", Key::Right, "Middle"},
        {"Middle", Key::Right, "TopRight"},
        {"BottomLeft", Key::Right, "BottomRight"},
        {"TopRight", Key::Down, "BottomRight"},
        {"BottomRight", Key::Left, "BottomLeft"},
        {"BottomLeft", Key::Up, "TopLeft"},
        // Nothing within 60 degrees of the arrow: the focus stays.
        {"Middle", Key::Up, "Middle"},
        {"TopLeft", Key::Left, "TopLeft"},
    };
    key(Key::Down);  // the first key places the focus
    for (const Case& c : cases) {
        while (focused() != c.from) key(Key::Tab);
        key(c.arrow);
        EXPECT_EQ(focused(), c.to) << c.from << " " << static_cast<int>(c.arrow);
    }
}

TEST_F(UiFocus, AFocusThatIsTakenAwayGoesToTheNearestControlLeft) {
    visits(Key::Tab, 2);
    ASSERT_EQ(focused(), "TopRight");
    h.node("Canvas/TopRight")->setActive(false);
    h.frames(1);
    EXPECT_EQ(focused(), "BottomRight");
}

TEST_F(UiFocus, EnterClicksAButtonWhenItComesUpAndSpaceDoesToo) {
    visits(Key::Tab, 2);
    InputState& in = h.engine().input();
    in.setKey(Key::Enter, true);
    h.frames(3);
    EXPECT_TRUE(in.held) << "held as long as the key";
    EXPECT_EQ(in.pointer, pointOf("Canvas/TopRight"));
    EXPECT_TRUE(journal().empty());
    in.setKey(Key::Enter, false);
    h.frames(1);
    EXPECT_EQ(journal(), (Names{"clicked top right"}));
    key(Key::Tab, true);
    key(Key::Space);
    EXPECT_EQ(journal(), (Names{"clicked top right", "clicked top left"}));
}

TEST_F(UiFocus, WhatIsNoButtonIsCarriedToItsTargetsAndLetGo) {
    visits(Key::Tab, 3);
    key(Key::Enter);
    EXPECT_EQ(focus().carried(), h.node("Canvas/Middle"));
    EXPECT_EQ(journal(), (Names{"middle:down"}));
    InputState& in = h.engine().input();
    EXPECT_TRUE(in.held) << "held after the key came up";

    // Its targets: what takes touches but buttons, and trigger areas; of
    // its own, only a bare one (its working parts hear their contacts, by
    // a component or a body). In reading order as they lay at the pick-up,
    // whatever the scene's order, and kept so when one moves.
    h.node("Canvas/Picture")->setAnchoredPosition({600, -300});
    EXPECT_EQ(visits(Key::Tab, 5), (Names{"Thread", "Picture", "Cover", "Spot", "Thread"}));
    key(Key::Tab, true);
    // Resting on it, the pointer circles round it, so that a rub counts.
    const float pixels = static_cast<float>(Screen::height()) / Screen::kCanvasHeight;
    Vec2 from = in.pointer;
    bool right = false, up = false;
    for (int i = 0; i < 40; ++i) {
        h.frames(1);
        EXPECT_LE(glm::length(in.pointer - pointOf("Canvas/Spot")),
                  2 * FocusSystem::kRestCircle * pixels + 0.01f);
        right = right || in.pointer.x > from.x;
        up = up || in.pointer.y > from.y;
        from = in.pointer;
    }
    EXPECT_TRUE(right && up);
    key(Key::Left);
    EXPECT_EQ(focused(), "Cover") << "the nearest place that way";
    key(Key::Down);
    EXPECT_EQ(focused(), "nothing") << "none that way: a free step";
    EXPECT_FLOAT_EQ(in.pointer.y, pointOf("Canvas/Cover").y - FocusSystem::kFreeStep);
    EXPECT_TRUE(in.held);

    key(Key::Space);
    EXPECT_FALSE(in.held);
    EXPECT_EQ(journal(), (Names{"middle:down", "middle:up"}));
    EXPECT_EQ(focus().carried(), nullptr);
    h.frames(1);
    EXPECT_EQ(focused(), "Middle") << "back on the item";
}

TEST_F(UiFocus, APanelsCarriedItemActsOnlyOnWhatLiesOverItsCover) {
    h.node("Canvas")->child("Panel")->setActive(true);
    h.frames(1);
    key(Key::Tab);
    key(Key::Enter);
    ASSERT_EQ(focus().carried(), h.node("Canvas/Panel/Lamp"));
    EXPECT_EQ(visits(Key::Tab, 2), (Names{"Slot", "Slot"})) << "nothing behind the panel";
}

TEST_F(UiFocus, AButtonThatActsOnALongPressIsHeldFromOnePressToTheNext) {
    h.node("Canvas")->child("Panel")->setActive(true);
    h.frames(1);
    InputState& in = h.engine().input();
    for (bool scan : {false, true}) {
        SCOPED_TRACE(scan ? "one switch" : "keys");
        focus().setScanning(scan);
        while (focused() != "Hold") key(Key::Tab);
        journal().clear();
        key(Key::Space);
        h.frames(120);  // more than a scan's pace
        EXPECT_TRUE(in.held) << "no key is down";
        EXPECT_EQ(focused(), "Hold") << "the scan waits";
        EXPECT_EQ(journal(), (Names{"hold:down"}));
        key(Key::Space);
        EXPECT_FALSE(in.held);
        EXPECT_EQ(journal(), (Names{"hold:down", "hold:up", "clicked hold"}));
    }
    key(Key::Enter);
    key(Key::Tab);
    EXPECT_FALSE(in.held) << "going elsewhere lets it go";
}

TEST_F(UiFocus, ACarriedItemThatGoesAwayLetsGoAndTheFocusWaitsForAKey) {
    visits(Key::Tab, 3);
    key(Key::Enter);
    h.node("Canvas/Middle")->setActive(false);
    h.frames(2);
    EXPECT_FALSE(h.engine().input().held);
    EXPECT_EQ(focused(), "nothing");
    key(Key::Enter);
    EXPECT_EQ(journal(), (Names{"middle:down"})) << "the key meant to let go presses nothing";
    key(Key::Tab);
    EXPECT_EQ(focused(), "TopLeft");
}

TEST_F(UiFocus, ADeletedFocusedOrCarriedNodeIsNeverPressedAgain) {
    struct Case {
        const char* deleted;
        bool carried;
        const char* focusAfter;
    } cases[] = {
        {"TopRight", false, "BottomRight"},  // the nearest one left takes the focus
        {"Middle", true, "nothing"},         // let go: the focus waits for a key
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deleted);
        ASSERT_TRUE(h.load("FocusBoard"));  // also deletes the focus of the case before
        h.frames(1);
        const std::string path = std::string("Canvas/") + c.deleted;
        while (focused() != c.deleted) key(Key::Tab);
        if (c.carried) key(Key::Enter);
        ASSERT_EQ(focus().carried(), c.carried ? h.node(path) : nullptr);
        journal().clear();
        h.node(path)->destroy();
        h.frames(2);
        EXPECT_EQ(h.node(path), nullptr);
        EXPECT_EQ(focus().carried(), nullptr);
        EXPECT_FALSE(h.engine().input().held);
        EXPECT_EQ(focused(), c.focusAfter);
        key(Key::Tab);
        EXPECT_EQ(focused(), "TopLeft");
        EXPECT_TRUE(journal().empty());
    }
}

TEST_F(UiFocus, TheBackKeyLetsACarriedItemGo) {
    visits(Key::Tab, 3);
    key(Key::Enter);
    key(Key::Escape);
    EXPECT_FALSE(h.engine().input().held);
    EXPECT_EQ(journal(), (Names{"middle:down", "middle:up"}));
}

TEST_F(UiFocus, ScanningStepsAtTheSetPaceAndOneKeyChooses) {
    // The setting (--switch is played in the cleaning tests).
    Prefs::setInt("SwitchScanning", 1);
    Prefs::setInt("ScanStepMs", 500);
    h.frames(1);
    EXPECT_TRUE(focus().shown()) << "shown from the start";
    Names seen;
    for (int i = 0; i < 4; ++i) {
        h.frames(30);  // 0.5 s
        seen.push_back(focused());
    }
    EXPECT_EQ(seen, (Names{"TopLeft", "TopRight", "Middle", "BottomLeft"}));
    key(Key::Space);
    EXPECT_EQ(journal(), (Names{"clicked bottom left"}));
    h.frames(28);
    EXPECT_EQ(focused(), "BottomLeft") << "a whole pace after a choice";
    h.frames(2);
    EXPECT_EQ(focused(), "BottomRight");
}

TEST_F(UiFocus, ScanningCarriesAnItemAndAPressKeepsItOnAPlaceUntilTheNext) {
    Prefs::setInt("SwitchScanning", 1);
    Prefs::setInt("ScanStepMs", 500);
    h.frames(90);  // 1.5 s: three steps, to the middle
    ASSERT_EQ(focused(), "Middle");
    key(Key::Space);
    ASSERT_EQ(focus().carried(), h.node("Canvas/Middle"));
    Names seen;
    for (int i = 0; i < 4; ++i) {
        h.frames(30);
        seen.push_back(focused());
    }
    EXPECT_EQ(seen, (Names{"Thread", "Picture", "Cover", "Spot"})) << "the scan carries it";

    key(Key::Space);
    InputState& in = h.engine().input();
    h.frames(120);  // four paces
    EXPECT_EQ(focused(), "Spot") << "the scan waits while it rests";
    EXPECT_TRUE(in.held) << "no key held, and the hold goes on";
    EXPECT_EQ(journal(), (Names{"middle:down"}));

    key(Key::Space);
    EXPECT_FALSE(in.held);
    EXPECT_EQ(journal(), (Names{"middle:down", "middle:up"}));
    h.frames(28);
    EXPECT_EQ(focused(), "Middle") << "back on the item";
    h.frames(2);
    EXPECT_EQ(focused(), "BottomLeft") << "and the scan goes on";
}

TEST_F(UiFocus, TheHighlightFramesTheFocusAboveEverything) {
    EXPECT_EQ(h.node("FocusHighlight"), nullptr) << "nothing drawn for touch play";
    visits(Key::Tab, 3);
    Node* frame = h.node("FocusHighlight/Frame");
    ASSERT_NE(frame, nullptr);
    const Vec2 centre = Headless::screenPointOf(*frame);
    EXPECT_NEAR(centre.x, pointOf("Canvas/Middle").x, 1);
    EXPECT_NEAR(centre.y, pointOf("Canvas/Middle").y, 1);
    EXPECT_GT(frame->rectSize().x, 200) << "round the whole control";
    const float before = frame->rectSize().x;
    h.frames(12);
    EXPECT_NE(frame->rectSize().x, before) << "it breathes";

    // Kept on a place while the scan waits, it holds still.
    focus().setScanning(true);
    key(Key::Enter);
    key(Key::Tab);
    key(Key::Space);
    ASSERT_NE(focus().carried(), nullptr);
    const float kept = frame->rectSize().x;
    h.frames(12);
    EXPECT_EQ(frame->rectSize().x, kept);
}

}  // namespace
}  // namespace ff::test

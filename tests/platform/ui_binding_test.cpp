// Scene-file checks of UI fields: button bindings name a node, a component
// type on it, a method of that type and a fitting argument; sprites name a
// file that exists. A bad one refuses the scene naming file, node and field.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/headless/headless.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "recorder.h"
#include "support/test_support.h"
#include "ui_probe.h"

namespace ff::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// Each test gets its own engine and temporary directory, but the journal and the log are shared
// between tests, so both are emptied first. TouchProbe is registered before any scene is loaded,
// since the fixtures refer to it and its methods by name.
class UiBindings : public ::testing::Test {
  protected:
    void SetUp() override {
        TouchProbe::registerType();
        journal().clear();
        Log::clear();
    }
    TempDir dir;
    // Declared after dir, because members are built in that order and this one takes dir's path.
    Headless h{dir.path(), 1, assetRoots("platform/fixtures")};
};

// Each scene has to fail to load with a single log line holding all its listed fragments: the
// file, the node, the field and then a detail of that fault. For UiBadArg the detail names the
// method and the type of argument it takes.
TEST_F(UiBindings, ABadBindingOrSpriteIsRefusedNamingFileNodeAndField) {
    const char* okButton = "node 'Canvas/Panel/Ok'";
    struct Case {
        const char* scene;
        std::vector<const char*> mentions;
    } cases[] = {
        {"UiBadTarget", {"scenes/UiBadTarget.json", okButton, "field 'onClick'", "Canvas/Missing"}},
        {"UiBadComponent",
         {"scenes/UiBadComponent.json", okButton, "field 'onClick'",
          "'Canvas/Panel' has no TouchProbe"}},
        {"UiBadType", {"scenes/UiBadType.json", okButton, "field 'onClick'", "NoSuchType"}},
        {"UiBadMethod",
         {"scenes/UiBadMethod.json", okButton, "field 'onClick'",
          "TouchProbe has no method 'Pong'"}},
        {"UiBadArg",
         {"scenes/UiBadArg.json", okButton, "field 'onClick'",
          "TouchProbe.Clicked takes a string"}},
        {"UiMissingArg",
         {"scenes/UiMissingArg.json", okButton, "field 'onClick'", "takes a string"}},
        {"UiExtraArg",
         {"scenes/UiExtraArg.json", okButton, "field 'onClick'",
          "TouchProbe.Ping takes no argument"}},
        {"UiBadNodeArg",
         {"scenes/UiBadNodeArg.json", okButton, "field 'onClick'", "Canvas/Nowhere"}},
        {"UiBadKey", {"scenes/UiBadKey.json", okButton, "field 'onClick'", "'argument'"}},
        {"UiBadAlign",
         {"scenes/UiBadAlign.json", "node 'Canvas/Fish'", "field 'alignment'", "topLeft"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Emptied for each scene, so that the count of one below speaks of this load alone.
        Log::clear();
        EXPECT_FALSE(h.load(c.scene));
        // Asserted rather than expected, as the next line reads the first entry and an empty log
        // has none.
        ASSERT_EQ(Log::lines().size(), 1u);
        for (const char* m : c.mentions) EXPECT_THAT(Log::lines()[0].text, HasSubstr(m));
        EXPECT_EQ(h.engine().sceneName(), "");
    }
}

TEST_F(UiBindings, AMissingPictureLoadsWithOneWarningAndKeepsItsName) {
    Log::clear();
    ASSERT_TRUE(h.load("UiBadSprite"));
    ASSERT_TRUE(h.load("UiBadSprite"));
    // Two loads but one entry: the whole list is compared, so a warning repeated by the second
    // load would fail here.
    EXPECT_EQ(Log::texts(), std::vector<std::string>{
                                "art/fish/nosuchfish.svg: missing; drawing nothing in its place "
                                "(scenes/UiBadSprite.json: node 'Canvas/Fish': field 'sprite')"});
    // The sprite keeps its bare name, without the art/ prefix and .svg ending of the path in the
    // warning.
    EXPECT_EQ(h.node("Canvas/Fish")->get<Image>()->sprite.name, "fish/nosuchfish");
}

TEST_F(UiBindings, PressingAButtonRunsItsBindingsThenItsListenersWithTheirArguments) {
    ASSERT_TRUE(h.load("UiGroups"));
    auto* button = h.node("Canvas/Open/Button")->get<Button>();
    button->onClick.add([] { journal().push_back("listener"); });
    // A listener that adds another: the new one waits for the next press.
    button->onClick.add([button] { button->onClick.add([] { journal().push_back("late"); }); });

    button->press();
    EXPECT_THAT(journal(), ElementsAre("clicked open", "picked Net", "ping", "listener"));
    journal().clear();
    button->press();
    // The second press also adds another late listener, but that one waits for a third press, so
    // "late" stands here once.
    EXPECT_THAT(journal(), ElementsAre("clicked open", "picked Net", "ping", "listener", "late"));
}

// A scene's own list takes the place of the template's instead of adding to it: Longer makes three
// calls with no "clicked template" among them, and the empty list of Silent leaves a press with
// nothing to run.
TEST_F(UiBindings, ASceneReplacesTheBindingsOfATemplate) {
    ASSERT_TRUE(h.load("UiTemplateButtons"));
    struct Case {
        const char* button;
        std::vector<std::string> calls;
    } cases[] = {
        {"Canvas/Plain", {"clicked template"}},
        {"Canvas/Longer", {"clicked one", "clicked two", "picked Plain"}},
        {"Canvas/Silent", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        journal().clear();
        h.node(c.button)->get<Button>()->press();
        EXPECT_THAT(journal(), ElementsAreArray(c.calls));
    }
}

TEST_F(UiBindings, ATapOnAButtonWhoseTargetWasDestroyedOnlyWarns) {
    ASSERT_TRUE(h.load("UiGoneTarget"));
    h.node("Canvas/Target")->destroy();
    h.frames(1);
    // Cleared after the node is destroyed and the frame has run, so the one line counted below
    // comes from the tap.
    Log::clear();
    EXPECT_TRUE(h.tap("Canvas/Call"));
    EXPECT_TRUE(journal().empty());
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_THAT(Log::lines()[0].text, HasSubstr("target is gone"));
}

// Longer makes three calls, the last of which hands the node Plain to Picked. With Plain destroyed
// the first two still run in order, and the third turns into one warning.
TEST_F(UiBindings, ABindingWhoseNodeArgumentIsGoneSkipsOnlyThatCall) {
    ASSERT_TRUE(h.load("UiTemplateButtons"));
    h.node("Canvas/Plain")->destroy();
    h.frames(1);
    Log::clear();
    h.node("Canvas/Longer")->get<Button>()->press();
    EXPECT_THAT(journal(), ElementsAre("clicked one", "clicked two"));
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_THAT(Log::lines()[0].text, HasSubstr("the node given to TouchProbe.Picked is gone"));
}

TEST_F(UiBindings, APressFromCodeIgnoresTheInteractableFlag) {
    // The back key presses pop-up buttons this way.
    ASSERT_TRUE(h.load("UiGroups"));
    h.node("Canvas/Greyed")->get<Button>()->press();
    EXPECT_THAT(journal(), ElementsAre("clicked greyed"));
}

TEST_F(UiBindings, ImagesAndLabelsTakeTheirSceneValues) {
    ASSERT_TRUE(h.load("UiSprites"));
    auto* image = h.node("Canvas/Fish")->get<Image>();
    EXPECT_EQ(image->sprite.assetPath(), "art/ui/dot.svg");
    // The comparison is exact; 0.5 has an exact binary form, so the alpha needs no tolerance.
    EXPECT_EQ(image->color, (Color{1, 0, 0, 0.5f}));
    EXPECT_TRUE(h.node("Canvas/Blank")->get<Image>()->sprite.empty());
    auto* label = h.node("Canvas/Fish")->get<Label>();
    EXPECT_EQ(label->alignment, TextAlign::TopLeft);
    EXPECT_EQ(label->fontSize, 20);
}

}  // namespace
}  // namespace ff::test

// Controller assets: what each kind of track does to the nodes, and the
// faults a controller or a scene using it is refused for.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "anim_listener.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/headless/headless.h"
#include "platform/scene/field_codec.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

using ::testing::HasSubstr;

class AnimAssets : public ::testing::Test {
  protected:
    void SetUp() override {
        AnimListener::registerType();
        Log::clear();
    }
    // Both helpers search from the first root of the scene, so paths leave out that root's name.
    // The node, and here its Image, has to exist.
    Image& image(const char* path) { return *h.engine().roots()[0]->find(path)->get<Image>(); }
    Node& child(const char* path) { return *h.engine().roots()[0]->find(path); }

    TempDir dir;
    Headless h{dir.path(), 1, assetRoots("platform/fixtures")};
};

TEST_F(AnimAssets, TracksSetTheirPropertiesLinearlyOrStepped) {
    ASSERT_TRUE(h.load("AnimTracks"));
    Node* actor = h.node("Actor");
    Animator* a = actor->get<Animator>();

    // play() poses the nodes at once at the given point of the state, so the values can be read
    // without running a frame.
    a->play("All", 0.25f);
    EXPECT_EQ(actor->localPosition(), Vec3(1, 0.5f, 5));  // z is not animated
    EXPECT_EQ(actor->localEulerAngles().z, 0);            // stepped: the 90 comes at 0.4
    EXPECT_EQ(image("Face").sprite.name, "anim/star");
    EXPECT_FALSE(child("Flag").activeSelf());

    a->play("All", 0.5f);
    // Linear tracks are twice as far along as at 0.25: x has gone from 1 to 2 and y from 0.5 to 1.
    // The stepped rotation has jumped from 0 to 90 with nothing in between.
    EXPECT_EQ(actor->localPosition(), Vec3(2, 1, 5));
    EXPECT_EQ(actor->localEulerAngles().z, 90);
    EXPECT_EQ(actor->localScale(), Vec3(2, 2, 1));
    EXPECT_EQ(image("Face").color, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(image("Face").sprite.name, "anim/moon");
    EXPECT_EQ(image("Shade").color, (Color{1, 0, 0, 0.5f}));  // opacity leaves the hue
    EXPECT_TRUE(child("Flag").activeInHierarchy());
    EXPECT_EQ(child("Panel").anchoredPosition(), Vec2(50, 25));
    EXPECT_EQ(child("Panel/Inner").rect().offsetMin(), Vec2(5, 10));
    EXPECT_EQ(child("Panel/Inner").rect().offsetMax(), Vec2(-5, -10));
}

TEST_F(AnimAssets, ControllerFaultsNameTheirPlace) {
    // Every document is valid JSON, so what is refused is its content. Some faults lie between
    // parts: key times of 1 and then 0.5 go back, a key with 3 numbers does not fit a track of 2,
    // and an event at 2 lies beyond a length of 1. Bools and triggers share one set of names, so
    // "Go" cannot be both.
    struct Case {
        const char* doc;
        // Matched as a part of the error text, so a case may leave out the file name or the end of
        // a long message.
        const char* message;
    } cases[] = {
        {R"({"states": []})", "anims/Test.json: a controller needs a \"states\" list"},
        {R"({"states": [{"name": "A", "lenght": 1}]})", "state 'A': unknown key 'lenght'"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "state 1: two states named 'A'"},
        {R"({"states": [{"name": "A", "tracks": [{"property": "wobble", "keys": [[0, 1]]}]}]})",
         "state 'A': track 0: expected one of position, rotation"},
        {R"({"states": [{"name": "A", "tracks": [{"property": "opacity", "keys": [[1, 1], [0.5, 0]]}]}]})",
         "state 'A': track 0: key times must not be negative and must not go back"},
        {R"({"states": [{"name": "A", "tracks": [{"property": "position", "keys": [[0, [1, 2]], [1, [1, 2, 3]]]}]}]})",
         "state 'A': track 0: every key of a track needs 2 numbers"},
        {R"({"states": [{"name": "A", "length": 1, "events": [{"time": 2, "method": "Ping"}]}]})",
         "state 'A': event 'Ping' comes after the end"},
        {R"({"states": [{"name": "A", "events": [{"time": 0, "method": "Ping", "arg": [1]}]}]})",
         "state 'A': event 0: arg must be a bool, a number or a string"},
        {R"({"states": [{"name": "A", "next": "B"}]})", "state 'A': no state \"B\""},
        {R"({"bools": {"Go": true}, "triggers": ["Go"], "states": [{"name": "A"}]})",
         "parameters: two parameters named 'Go'"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "*", "to": "A", "trigger": "Bang"}]})",
         "transition 0: no trigger \"Bang\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "bools": {"On": true}}]})",
         "transition 0: no bool 'On'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doc);
        try {
            // The last argument is the name that messages give as the place; the content comes
            // from the parsed document.
            AnimatorController::parse(h.engine(), nlohmann::json::parse(c.doc), "anims/Test.json");
            // Reached when parse() throws nothing. It records the failure and lets the loop go on
            // with the next case.
            ADD_FAILURE() << "accepted";
        } catch (const LoadError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
}

TEST_F(AnimAssets, AScenesBadControllerIsRefusedWithFileNodeAndField) {
    struct Case {
        const char* scene;
        const char* message;
    } cases[] = {
        {"AnimBadEvent",
         "scenes/AnimBadEvent.json: node 'Heckler': field 'controller': event 'Shout' of state "
         "'Loud' "
         "(anims/Heckler.json) calls a method that no component of the node has"},
        {"AnimNoController",
         "scenes/AnimNoController.json: node 'Lost': field 'controller': anims/Nope.json: file not "
         "found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Unlike parse(), load() does not let the error out: it returns false and leaves the
        // message in the log.
        EXPECT_FALSE(h.load(c.scene));
        // The log is not cleared between the cases, so the newest line is the one that belongs to
        // this load.
        EXPECT_THAT(Log::texts().back(), HasSubstr(c.message));
    }
}

}  // namespace
}  // namespace ff::test

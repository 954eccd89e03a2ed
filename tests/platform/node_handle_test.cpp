// Checked node references: a field, a routine's parameter or a binding that
// points at a node reads as gone once the node is deleted, also when a
// sibling's touch or contact callback destroyed it; run under ASan these
// would be reads of freed nodes with plain pointers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/headless/headless.h"
#include "platform/scene/registry.h"
#include "platform/triggers/trigger_area.h"
#include "platform/ui/touch_receiver.h"
#include "recorder.h"
#include "support/test_support.h"
#include "trigger_journal.h"

namespace ff::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Reads the node its field names every frame, and follows it in a routine.
struct Watcher : Component {
    NodeRef watched;
    static void describe(TypeInfo<Watcher>& t) {
        t.field("watched", &Watcher::watched).routine("Follow", &Watcher::Follow);
    }
    void onStart() override { startRoutine(&Watcher::Follow, watched); }
    void onFrame() override {
        if (watched) seen.push_back(watched->name());
    }
    Routine Follow(NodeRef n) {
        for (;;) {
            co_await nextFrame();
            followed.push_back(n->name());
        }
    }
    std::vector<std::string> seen, followed;
};

// Destroys its victim when pressed.
struct Smasher : Component {
    NodeRef victim;
    static void describe(TypeInfo<Smasher>& t) { t.field("victim", &Smasher::victim); }
    void onTouchDown() override { victim->destroy(); }
};

class NodeHandle : public ::testing::Test {
  protected:
    void SetUp() override {
        Registry::instance().add<Watcher>("Watcher");
        Registry::instance().add<Smasher>("Smasher");
        ContactJournal::registerType();
        Log::clear();
    }
    // Loads a scene of these nodes, with a watcher on "Victim".
    void load(const std::string& nodes) {
        std::filesystem::create_directories(assets.file("scenes"));
        std::ofstream(assets.file("scenes/Handles.json"))
            << R"({"nodes": [)" << nodes
            << R"(, {"name": "Eyes", "components": [{"type": "Watcher", "watched": "Victim"}]}]})";
        ASSERT_TRUE(h.load("Handles")) << ::testing::PrintToString(Log::texts());
        h.frames(2);
    }
    Watcher& eyes() { return *h.node("Eyes")->get<Watcher>(); }
    // Two frames for the deletion at the end of one, then what the
    // watcher saw in them.
    void expectGoneQuietly() {
        h.frames(2);
        EXPECT_EQ(h.node("Victim"), nullptr);
        eyes().seen.clear();
        eyes().followed.clear();
        h.frames(3);
        EXPECT_FALSE(eyes().watched);
        EXPECT_TRUE(eyes().watched.gone());
        EXPECT_THAT(eyes().seen, IsEmpty());
        EXPECT_THAT(eyes().followed, IsEmpty());
        EXPECT_EQ(h.engine().routineCount(), 0u);
        EXPECT_THAT(Log::texts(), IsEmpty());
    }

    TempDir assets;
    TempDir data;
    Headless h{data.path(), 1, {assets.path()}};
};

TEST_F(NodeHandle, AFieldAndARoutineGivenANodeStopQuietlyOnceItIsDeleted) {
    load(R"({"name": "Victim"})");
    EXPECT_THAT(eyes().seen, ElementsAre("Victim", "Victim"));
    EXPECT_THAT(eyes().followed, ElementsAre("Victim"));
    h.node("Victim")->destroy();
    expectGoneQuietly();
}

TEST_F(NodeHandle, ANodeDestroyedByASiblingsTouchIsGoneForItsHolders) {
    load(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
             {"name": "Smash", "rect": {"size": [200, 200]},
              "components": [{"type": "TouchReceiver"}, {"type": "Smasher", "victim": "Victim"}]}]},
            {"name": "Victim"})");
    ASSERT_TRUE(h.tap("Canvas/Smash"));
    expectGoneQuietly();
}

TEST_F(NodeHandle, ANodeDestroyedByASiblingsContactIsGoneForItsHolders) {
    load(R"({"name": "Box", "components": [{"type": "TriggerArea", "size": [2, 1]},
                                         {"type": "ContactJournal"}]},
            {"name": "Victim", "position": [10, 0],
             "components": [{"type": "TriggerArea", "shape": "circle", "radius": 0.5},
                            {"type": "ContactJournal"}]})");
    h.node("Box")->get<ContactJournal>()->then = [this](const std::string& what, TriggerArea&) {
        if (what == "begin") h.node("Victim")->destroy();
    };
    h.node("Victim")->setLocalPosition({0, 0, 0});
    expectGoneQuietly();
}

}  // namespace
}  // namespace ff::test

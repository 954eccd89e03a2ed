// The forms a reference to another node takes in a scene file: a path, or
// {"path", "component"} (and "index" for a component field); a form or a
// value the loader does not read refuses the scene, naming the field.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/headless/headless.h"
#include "platform/scene/registry.h"
#include "recorder.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

using ::testing::HasSubstr;

// Points at a node and at a recorder.
struct Pointer : Component {
    // Both stay null unless the scene sets them, and each case sets just one.
    Node* node = nullptr;
    TestRecorder* recorder = nullptr;
    // The names given here are the keys a scene file uses, and the ones error messages quote.
    static void describe(TypeInfo<Pointer>& t) {
        t.field("node", &Pointer::node).field("recorder", &Pointer::recorder);
    }
};

// One way of writing a reference, with the outcome expected of it.
struct RefCase {
    const char* name;
    const char* field;
    // Put into the scene file as it stands, so a text needs its own quotes.
    const char* value;  // JSON
    const char* error;  // nullptr: loads, pointing at "Root/Leaf"
};

// Leaf carries a single TestRecorder and Root none, which is what the failing cases rest on. The
// index counts from 0 while the message counts from 1: index 1 asks for a second recorder, hence
// "not 2".
const RefCase kRefCases[] = {
    {"NodeByPath", "node", R"("Root/Leaf")", nullptr},
    {"NodeWithItsComponent", "node", R"({"path": "Root/Leaf", "component": "TestRecorder"})",
     nullptr},
    {"NodeWithoutTheComponent", "node", R"({"path": "Root", "component": "TestRecorder"})",
     "node 'Root' has no TestRecorder component"},
    {"ComponentByPath", "recorder", R"("Root/Leaf")", nullptr},
    {"ComponentNamed", "recorder", R"({"path": "Root/Leaf", "component": "TestRecorder"})",
     nullptr},
    {"ComponentOfAnotherType", "recorder", R"({"path": "Root/Leaf", "component": "Pointer"})",
     "has no Pointer component that is a TestRecorder"},
    {"IndexAsText", "recorder", R"({"path": "Root/Leaf", "index": "1"})",
     "reference key 'index' holds \"1\""},
    {"IndexPastTheLast", "recorder", R"({"path": "Root/Leaf", "index": 1})",
     "has 1 TestRecorder component(s), not 2"},
    {"UnreadKey", "node", R"({"path": "Root/Leaf", "colour": 1})",
     "reference key 'colour' is not read"},
    {"ComponentNotText", "node", R"({"path": "Root/Leaf", "component": 3})",
     "reference key 'component' holds 3"},
};

class NodeReference : public ::testing::TestWithParam<RefCase> {
  protected:
    // Both types must be registered before the scene is loaded, since its nodes name them.
    void SetUp() override {
        TestRecorder::registerType();
        Registry::instance().add<Pointer>("Pointer");
    }
    // The scene file is written to assets, which serves as the engine's only asset root; data is
    // the engine's own folder.
    TempDir assets;
    TempDir data;
};

// Writes a scene whose From node holds the case's reference, loads it, and checks either the node
// reached or the one line logged.
TEST_P(NodeReference, LoadsOrNamesFileNodeAndField) {
    const RefCase& c = GetParam();
    std::filesystem::create_directories(assets.file("scenes"));
    // The stream is a temporary, so the file is closed and complete at the end of this statement,
    // before the load.
    std::ofstream(assets.file("scenes/Refs.json"))
        << R"({"nodes": [{"name": "Root", "children": [)"
        << R"({"name": "Leaf", "components": [{"type": "TestRecorder"}]},)"
        << R"({"name": "From", "components": [{"type": "Pointer", ")" << c.field
        << "\": " << c.value << "}]}]}]}";
    Headless h{data.path(), 1, {assets.path()}};
    Log::clear();
    const bool loaded = h.load("Refs");
    if (!c.error) {
        ASSERT_TRUE(loaded) << ::testing::PrintToString(Log::texts());
        const Pointer& p = *h.node("Root/From")->get<Pointer>();
        Node* leaf = h.node("Root/Leaf");
        // Only the chosen side is evaluated, so the null recorder of a "node" case is never
        // followed. A recorder is compared by the node it sits on.
        EXPECT_EQ(std::string(c.field) == "node" ? p.node : p.recorder->node(), leaf);
        return;
    }
    EXPECT_FALSE(loaded);
    // Exactly one message for each refusal; the assert also guards the access below.
    ASSERT_EQ(Log::lines().size(), 1u);
    const std::string& line = Log::lines()[0].text;
    // This beginning is the same for all failing cases; what differs is the reason, checked after
    // it.
    EXPECT_THAT(line, HasSubstr("scenes/Refs.json: node 'Root/From': field '" +
                                std::string(c.field) + "'"));
    EXPECT_THAT(line, HasSubstr(c.error));
}

INSTANTIATE_TEST_SUITE_P(Forms, NodeReference, ::testing::ValuesIn(kRefCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ff::test

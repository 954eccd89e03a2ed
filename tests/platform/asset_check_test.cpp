// The asset checker: the nodes a type's code looks up, animation tracks, and
// files that do not load, over small asset folders written by each case.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/check/asset_check.h"
#include "platform/headless/headless.h"
#include "platform/scene/registry.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

using ::testing::ElementsAreArray;

// Looks up a node of each kind a component can declare.
struct LinkProbe : Component {
    Node* holder = nullptr;
    Node* marker = nullptr;
    std::vector<Node*> crew;
    static void describe(TypeInfo<LinkProbe>& t) {
        // Declares one lookup of each kind. A lookup without a field starts at the component's own
        // node or, for expectsNode, in the whole scene; one with a field starts at the node the
        // field names. expectsNodeUnless drops out when the field is set. inScene limits just the
        // lookup before it, so "World/Moon" is wanted in Night alone, while "World/Sun" is wanted
        // in other scenes too.
        t.field("holder", &LinkProbe::holder)
            .field("marker", &LinkProbe::marker)
            .field("crew", &LinkProbe::crew)
            .expectsChild(&LinkProbe::crew, 0)
            .expectsChild(0)
            .expectsBelow("Parts/Wheel")
            .expectsNode("World/Sun")
            .expectsChild(&LinkProbe::holder, 1)
            .expectsNodeUnless(&LinkProbe::marker, "World/Marker")
            .expectsNode("World/Moon")
            .inScene("Night");
    }
};

// Copies templates into the scene, as a fish button does.
struct Maker : Component {
    std::vector<std::string> kinds;
    static void describe(TypeInfo<Maker>& t) {
        // Marks the strings as template names, so the checker also looks at each template as a
        // copy in this scene.
        t.field("kinds", &Maker::kinds).instantiates(&Maker::kinds);
    }
};

// Hears animation events.
struct Speaker : Component {
    // The bodies are empty because the parameter types are what matters: in the Talk case Say
    // refuses the number 3, while Count takes 2.0 and also an event without an argument.
    void Say(std::string) {}
    void Count(int) {}
    static void describe(TypeInfo<Speaker>& t) {
        t.method("Say", &Speaker::Say).method("Count", &Speaker::Count);
    }
};

// Keeps its node for the whole run, as the start scene's services do.
struct Lifelong : Component {
    static void describe(TypeInfo<Lifelong>&) {}
    // This lets Day in the lifelong case find "World/Sun" and "World/Marker", which its own file
    // does not have.
    void onCreate() override { node()->keepAlive(); }
};

// Has no "Moon", so the same scene saved as Night falls short by that one lookup.
constexpr const char* kWorld =
    R"({"name": "World", "children": [{"name": "Sun"}, {"name": "Marker"}]})";
// Meets the lookups below its own node: "Parts" is child 0 and "Wheel" lies below it. "marker" is
// left unset, so "World/Marker" has to exist in the scene.
constexpr const char* kProbe = R"({"name": "Probe",
    "components": [{"type": "TestLinkProbe", "holder": "/Holder"}],
    "children": [{"name": "Parts", "children": [{"name": "Wheel"}]}]})";
// Two children, because the "holder" lookup asks for child 1, the second.
constexpr const char* kHolder = R"({"name": "Holder", "children": [{"name": "A"}, {"name": "B"}]})";

// Joins node texts into a scene, with a comma before each but the first: two nodes a and b give
// {"nodes": [a, b]}.
std::string scene(const std::vector<std::string>& nodes) {
    std::string s = R"({"nodes": [)";
    for (std::size_t i = 0; i < nodes.size(); ++i) s += (i ? ", " : "") + nodes[i];
    return s + "]}";
}

std::string replaced(std::string s, const std::string& from, const std::string& to) {
    // Changes the first match only. The text must occur: find() would otherwise return npos, for
    // which replace() throws std::out_of_range.
    s.replace(s.find(from), from.size(), to);
    return s;
}

// Meets every lookup wanted in Day, and many cases are this text with one part changed. It must be
// defined before kCases, which copies it, as these globals are initialized in order.
const std::string kDay = scene({kWorld, kProbe, kHolder});

struct Case {
    const char* name;
    std::map<std::string, std::string> files;  // asset path -> content
    // In the order in which the checker reports them; an empty list means that nothing may be
    // reported.
    std::vector<std::string> problems;
};

const std::string kLink = "scenes/Day.json: node 'Probe': TestLinkProbe looks up ";

// Some cases hold a passing part next to the failing one: of the crew, "Holder/A" has no child 0
// but "Holder" does, and Set.json fills the marker that Day.json leaves empty. The Maker names
// "Cart" twice, yet its missing "World/Sun" is reported once.
const Case kCases[] = {
    {"every node there", {{"scenes/Day.json", kDay}}, {}},
    {"a path below the node renamed",
     {{"scenes/Day.json", replaced(kDay, "Wheel", "Tyre")}},
     {kLink + "'Parts/Wheel' below its node, which is not there"}},
    {"no children at all",
     {{"scenes/Day.json",
       scene(
           {kWorld, R"({"name": "Probe", "components": [{"type": "TestLinkProbe"}]})", kHolder})}},
     {kLink + "child 0 below its node, which is not there",
      kLink + "'Parts/Wheel' below its node, which is not there"}},
    {"a scene path renamed",
     {{"scenes/Day.json", replaced(kDay, "Sun", "Star")}},
     {kLink + "'World/Sun' in the scene, which is not there"}},
    // As Engine::find: the first part of a path may be any node.
    {"a scene path below another root",
     {{"scenes/Day.json",
       scene({std::string(R"({"name": "Sky", "children": [)") + kWorld + "]}", kProbe, kHolder})}},
     {}},
    {"a field's node short of a child",
     {{"scenes/Short.json",
       scene({kWorld, kProbe, R"({"name": "Holder", "children": [{"name": "A"}]})"})}},
     {"scenes/Short.json: node 'Probe': TestLinkProbe looks up child 1 below 'Holder' of field "
      "'holder', "
      "which is not there"}},
    {"each node of a list field",
     {{"scenes/Day.json", replaced(kDay, R"("holder": "/Holder")",
                                   R"("holder": "/Holder", "crew": ["/Holder/A", "/Holder"])")}},
     {kLink + "child 0 below 'Holder/A' of field 'crew', which is not there"}},
    {"an empty field makes no lookup below it",
     {{"scenes/Day.json",
       scene({kWorld, replaced(kProbe, R"(, "holder": "/Holder")", ""), R"({"name": "Holder"})"})}},
     {}},
    {"a lookup the field stands in for",
     {{"scenes/Day.json", replaced(kDay, "Marker", "Flag")},
      {"scenes/Set.json", scene({replaced(kWorld, "Marker", "Flag"),
                                 replaced(kProbe, R"("holder": "/Holder")",
                                          R"("holder": "/Holder", "marker": "/World/Flag")"),
                                 kHolder})}},
     {kLink + "'World/Marker' in the scene (field 'marker' is empty), which is not there"}},
    {"a lookup made in one scene only",
     {{"scenes/Day.json", kDay}, {"scenes/Night.json", kDay}},
     {"scenes/Night.json: node 'Probe': TestLinkProbe looks up 'World/Moon' in the scene, which "
      "is not there"}},
    {"the start scene's lifelong nodes count in every scene",
     {{"scenes/Splash.json", scene({R"({"name": "World", "components": [{"type": "TestLifelong"}],
                                       "children": [{"name": "Sun"}, {"name": "Marker"}]})"})},
      {"scenes/Day.json", scene({kProbe, kHolder})}},
     {}},
    {"an animation track without its node",
     {{"anims/Blink.json",
       R"({"states": [{"name": "On", "length": 1,
           "tracks": [{"path": "Lamp", "property": "opacity", "keys": [[0, 1]]}]}]})"},
      {"scenes/Day.json",
       replaced(
           kDay, R"({"name": "Holder")",
           R"({"name": "Sign", "components": [{"type": "Animator", "controller": "Blink"}]}, {"name": "Holder")")}},
     {"scenes/Day.json: node 'Sign': state 'On' (anims/Blink.json) animates 'Lamp', which is not "
      "there"}},
    {"an animation event whose argument its method cannot take",
     {{"anims/Talk.json", R"({"states": [{"name": "Chat", "length": 1, "events": [
           {"time": 0, "method": "Say", "arg": "hello"}, {"time": 0.1, "method": "Count", "arg": 2.0},
           {"time": 0.2, "method": "Count"}, {"time": 0.5, "method": "Say", "arg": 3}]}]})"},
      {"scenes/Day.json", replaced(kDay, R"({"name": "Holder")",
                                   R"({"name": "Parrot", "components": [{"type": "TestSpeaker"},
                    {"type": "Animator", "controller": "Talk"}]}, {"name": "Holder")")}},
     {"scenes/Day.json: node 'Parrot': event 'Say' of state 'Chat' (anims/Talk.json) passes an "
      "argument its method cannot take"}},
    // Made by code, a template has no scene of its own: only its own links count.
    {"a template no scene embeds",
     {{"scenes/Day.json", kDay},
      {"templates/Cart.json", R"({"name": "Cart", "components": [{"type": "TestLinkProbe"}]})"}},
     {"templates/Cart.json: node 'Cart': TestLinkProbe looks up child 0 below its node, which is "
      "not there",
      "templates/Cart.json: node 'Cart': TestLinkProbe looks up 'Parts/Wheel' below its node, "
      "which is not there"}},
    // Its reference to the scene resolves only where a scene embeds it.
    {"a template a scene embeds",
     {{"templates/Spare.json",
       R"({"name": "Spare", "components": [{"type": "TestLinkProbe", "holder": "/Holder"}],
          "children": [{"name": "Parts", "children": [{"name": "Wheel"}]}]})"},
      {"scenes/Day.json", scene({kWorld, R"({"template": "Spare"})", kHolder})}},
     {}},
    {"templates the code copies into the scene",
     {{"templates/Cart.json", R"({"name": "Cart", "components": [{"type": "TestLinkProbe"}],
          "children": [{"name": "Parts", "children": [{"name": "Wheel"}]}]})"},
      {"scenes/Day.json",
       scene(
           {R"({"name": "World", "children": [{"name": "Marker"}]})",
            R"({"name": "Maker", "components": [{"type": "TestMaker", "kinds": ["Cart", "Wagon", "Cart"]}]})"})}},
     {"templates/Cart.json as copied into scenes/Day.json: node 'Cart': TestLinkProbe looks up "
      "'World/Sun' in the scene, which is not there",
      "scenes/Day.json: node 'Maker': TestMaker copies template 'Wagon' (field 'kinds'), which "
      "does not exist"}},
    {"a file that does not load",
     {{"scenes/Day.json", kDay},
      {"scenes/Broken.json", replaced(kDay, "TestLinkProbe", "TestNoSuchType")}},
     {"scenes/Broken.json: node 'Probe': unknown component type 'TestNoSuchType'"}},
};

// GoogleTest finds this through the type's namespace and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class AssetCheck : public ::testing::TestWithParam<Case> {};

TEST_P(AssetCheck, ReportsEachMissingNodeWithItsFileAndNode) {
    // The types have to be known before a scene is read, or their nodes would end in the unknown
    // type error that the last case provokes with "TestNoSuchType".
    Registry::instance().add<LinkProbe>("TestLinkProbe");
    Registry::instance().add<Lifelong>("TestLifelong");
    Registry::instance().add<Maker>("TestMaker");
    Registry::instance().add<Speaker>("TestSpeaker");
    TempDir dir;
    for (const auto& [path, content] : GetParam().files) {
        std::filesystem::path file = dir.file("assets/" + path);
        // An output stream creates the file but not its folders, so "assets/scenes" has to be
        // there first.
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the checker reads it.
        std::ofstream(file) << content;
    }
    // This folder is the sole asset root given, so files of the shared fixtures cannot add
    // problems.
    Headless h{dir.file("data"), 1, {dir.file("assets")}};
    // The number and order of the problems have to match too, not just their texts.
    EXPECT_THAT(checkAssets(h.engine()), ElementsAreArray(GetParam().problems));
}

INSTANTIATE_TEST_SUITE_P(Cases, AssetCheck, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n = info.param.name;
    // A test name may hold letters, digits and underscores and must be unique, so two cases may
    // not differ in punctuation alone: "a field's node short of a child" becomes
    // "a_field_s_node_short_of_a_child". The cast is needed because std::isalnum is undefined for
    // negative chars.
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

}  // namespace
}  // namespace ff::test

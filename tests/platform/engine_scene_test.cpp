// Scene files, templates, lookup, keep-alive, destruction and re-parenting.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/headless/headless.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "recorder.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

using ::testing::HasSubstr;

// Runs the engine without a display on fixture scenes and checks what becomes of their nodes. A
// load or an instantiation builds nodes; the recorder component on some of them writes its events
// to a shared journal, and refusals go to the shared log. Both outlive a single test, so they are
// emptied before each one, and again within a test where only later events should count. Tests
// that need to act in the middle of a frame add a small component of their own and then step
// frames.
class EngineScene : public ::testing::Test {
  protected:
    void SetUp() override {
        // The recorder has to be known by name before a load, as a scene naming an unknown
        // component type is refused.
        TestRecorder::registerType();
        journal().clear();
        Log::clear();
    }
    TempDir dir;
    // Declared after dir because members are built in order and the engine is given the folder's
    // path.
    Headless h{dir.path(), 1, assetRoots("platform/fixtures")};
};

// Checks one value of each part of the transform, then a reference that crosses to another branch
// of the tree.
TEST_F(EngineScene, LoadsTheTreeWithTransformsAndReferences) {
    ASSERT_TRUE(h.load("CoreBasic"));
    EXPECT_EQ(h.engine().sceneName(), "CoreBasic");
    Node* mover = h.node("World/Mover");
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->localPosition(), Vec3(1, 2, 0));
    EXPECT_FLOAT_EQ(mover->localEulerAngles().z, 30);
    EXPECT_FLOAT_EQ(mover->localScale().x, -1);
    // The reference points into an inactive subtree: resolved all the same.
    auto* rec = mover->get<TestRecorder>();
    // ASSERT rather than EXPECT, since the next line goes through the pointer.
    ASSERT_NE(rec->target, nullptr);
    EXPECT_EQ(rec->target->path(), "World/Hidden/Inner");
}

// Covers the two kinds of lookup: the engine's, which passes over inactive nodes, and a node's
// own, which does not.
TEST_F(EngineScene, FindingNodes) {
    ASSERT_TRUE(h.load("CoreBasic"));
    // Relies on World being the first root of the fixture. The pointer is only borrowed; the
    // engine keeps the node.
    Node* world = h.engine().roots()[0].get();
    struct Case {
        const char* path;
        const char* expect;  // nullptr: not found
    } engineCases[] = {
        {"World/Mover/Eye", "World/Mover/Eye"},
        {"Eye", "World/Mover/Eye"},  // a plain name searches everywhere
        {"Inner", nullptr},          // ... among active nodes only
        {"World/Hidden/Inner", nullptr},
        {"World/Nope", nullptr},
        {"Mover/Eye", "World/Mover/Eye"},  // a path may start below the roots
        {"/Mover/Eye", nullptr},           // ... unless anchored at a root
        {"Keeper", "Keeper"},
    };
    for (const Case& c : engineCases) {
        SCOPED_TRACE(c.path);
        // The path of the result is compared, not just its presence, so a match at the wrong place
        // fails too.
        Node* n = h.engine().find(c.path);
        if (c.expect) {
            ASSERT_NE(n, nullptr);
            EXPECT_EQ(n->path(), c.expect);
        } else {
            EXPECT_EQ(n, nullptr);
        }
    }
    // Below a node, inactive ones count.
    ASSERT_NE(world->find("Hidden/Inner"), nullptr);
    EXPECT_EQ(world->child("Hidden")->siblingIndex(), 1);
    // The std::size_t picks the lookup by position instead of by name; a position past the last
    // child gives null.
    EXPECT_EQ(world->child(std::size_t{5}), nullptr);
    // World has two children, Mover at 0 and Hidden at 1. Moving Mover last shifts Hidden down and
    // leaves Mover at 1.
    world->child("Mover")->setAsLastSibling();
    EXPECT_EQ(world->child(std::size_t{1})->name(), "Mover");
}

TEST_F(EngineScene, KeptAliveNodesSurviveASceneLoad) {
    ASSERT_TRUE(h.load("CoreBasic"));
    h.frames(1);
    // Drops the events of the first load, so what is found below comes from the scene change
    // alone.
    journal().clear();
    h.engine().loadScene("CoreOther");  // outside a frame: at once
    EXPECT_EQ(h.engine().sceneName(), "CoreOther");
    EXPECT_NE(h.node("Keeper"), nullptr);
    EXPECT_EQ(h.node("World"), nullptr);
    EXPECT_NE(std::find(journal().begin(), journal().end(), "mover:destroy"), journal().end());
    EXPECT_EQ(std::find(journal().begin(), journal().end(), "keeper:destroy"), journal().end());
}

// The component notes the scene's name right after asking for the change, which shows that the
// request was put off and the rest of the frame still ran in the old scene.
TEST_F(EngineScene, ASceneChangeRequestedInAFrameHappensAtItsEnd) {
    struct Loader : Component {
        void onFrame() override {
            // The component survives the change along with Keeper and gets further frames; without
            // this it would ask for the scene again in each of them.
            if (asked) return;
            asked = true;
            Engine::current().loadScene("CoreOther");
            sceneDuringFrame = Engine::current().sceneName();
        }
        bool asked = false;
        std::string sceneDuringFrame;
    };
    ASSERT_TRUE(h.load("CoreBasic"));
    // Keeper is kept alive across loads, so l can still be read after the scene has changed.
    auto* l = h.node("Keeper")->add<Loader>();
    h.frames(2);
    EXPECT_EQ(l->sceneDuringFrame, "CoreBasic");
    EXPECT_EQ(h.engine().sceneName(), "CoreOther");
}

// The same template is used twice, embedded in the scene and instantiated by code. Each use must
// point at its own Tail, which comparing with the child of the same node proves.
TEST_F(EngineScene, TemplatesResolveReferencesFromTheirOwnRoot) {
    ASSERT_TRUE(h.load("CoreOther"));
    Node* pet = h.node("Other/Pet");
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->tag(), "Fish");
    EXPECT_EQ(pet->localPosition(), Vec3(3, 0, 0));
    EXPECT_EQ(pet->get<TestRecorder>()->target, pet->child("Tail"));

    Node* copy = h.engine().instantiate("Critter", h.node("Other"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->get<TestRecorder>()->target, copy->child("Tail"));
    // No frame has run since the call, so the copy was enabled within instantiate itself.
    EXPECT_EQ(journal().back(), "critter:enable");
    // The embedded Pet and the new copy.
    EXPECT_EQ(h.engine().findAllWithTag("Fish").size(), 2u);
    EXPECT_EQ(h.engine().instantiate("NoSuchTemplate", nullptr), nullptr);
}

// Each level sets something the others leave alone or override, so the final values show the order
// in which the levels were applied.
TEST_F(EngineScene, ATemplateBuildsOnItsBaseThenItsOwnKeysThenTheEmbeddingNodes) {
    ASSERT_TRUE(h.load("CoreDerived"));
    Node* rex = h.node("Other/Rex");
    ASSERT_NE(rex, nullptr);
    EXPECT_EQ(rex->tag(), "Fish");            // only the base sets it
    ASSERT_EQ(rex->components().size(), 1u);  // one recorder, merged at each level
    auto* rec = rex->get<TestRecorder>();
    EXPECT_EQ(rec->label, "rex");
    EXPECT_EQ(rec->target, rex->child("Fin"));  // the derived reference, from the same root
    ASSERT_EQ(rex->children().size(), 2u);
    // The base's children come first and the derived template's Fin follows.
    EXPECT_EQ(rex->child(std::size_t{0})->name(), "Tail");
    EXPECT_EQ(rex->child("Tail")->tag(), "Wag");  // patched into the base's tree

    // No scene node embeds this one, so the template's own label shows, where Rex above has the
    // label of its embedding node.
    Node* pup = h.engine().instantiate("Pup", h.node("Other"));
    ASSERT_NE(pup, nullptr);
    EXPECT_EQ(pup->name(), "Pup");
    EXPECT_EQ(pup->get<TestRecorder>()->label, "pup");
    EXPECT_EQ(pup->get<TestRecorder>()->target, pup->child("Fin"));
}

// The parameters end up in different kinds of places: a tag, a component's field, a reference, a
// number in a transform and the list of children. Each row gives the outcome of one use.
TEST_F(EngineScene, ATemplatesParametersTakeTheValuesItsUseGives) {
    ASSERT_TRUE(h.load("CoreParams"));
    struct Case {
        const char* node;
        const char* tag;
        const char* label;
        // Name of the child that the recorder's target must be.
        const char* part;
        float tailScaleY;
        std::vector<std::string> children;
    } cases[] = {
        // A list given for a list's entry "$more" puts its entries there (here
        // with another badge: a template may hold itself below, not build on it).
        {"Other/A", "Fish", "a", "Fin", 3, {"Tail", "Fin", "Gill", "Eye"}},
        {"Other/D", "Eel", "d", "Tail", 1, {"Tail", "Fin"}},  // the template's defaults
        // The derived template's own values (which its use may override), whose
        // default "more" asks for the use's label.
        {"Other/B", "Star", "b", "Tail", 2, {"Tail", "Fin", "b"}},
        {"Other/C", "Crab", "c", "Fin", 2, {"Tail", "Fin", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        Node* n = h.node(c.node);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->tag(), c.tag);
        EXPECT_EQ(n->get<TestRecorder>()->label, c.label);
        EXPECT_EQ(n->get<TestRecorder>()->target, n->child(c.part));
        EXPECT_FLOAT_EQ(n->child("Tail")->localScale().y, c.tailScaleY);
        std::vector<std::string> children;
        for (const auto& child : n->children()) children.push_back(child->name());
        // Compares the whole list, so order, missing children and extra ones all count.
        EXPECT_EQ(children, c.children);
    }
}

TEST_F(EngineScene, ABadFileIsRefusedNamingFileNodeAndField) {
    ASSERT_TRUE(h.load("CoreBasic"));
    struct Case {
        const char* scene;
        // Pieces that must all occur in the one line logged: the file, and where it applies the
        // node and the key or value at fault.
        std::vector<const char*> mentions;
    } cases[] = {
        {"BadSyntax", {"scenes/BadSyntax.json", "not valid JSON"}},
        {"BadType", {"scenes/BadType.json", "node 'Root/Leaf'", "NoSuchThing"}},
        {"BadField", {"scenes/BadField.json", "node 'Root/Leaf'", "field 'lable'"}},
        {"BadReference",
         {"scenes/BadReference.json", "node 'Root/Leaf'", "field 'target'", "Root/Nowhere"}},
        {"BadValue", {"scenes/BadValue.json", "node 'Root/Leaf'", "field 'keep'"}},
        {"Missing", {"scenes/Missing.json", "not found"}},
        {"TemplateLoop", {"templates/LoopA.json", "builds on itself"}},
        {"TemplateEndless", {"templates/Endless.json", "nested too deeply"}},
        {"TemplateOrphan", {"templates/NoSuchBase.json", "not found"}},
        {"TemplateBadParam", {"StarBadge", "no parameter 'colour'"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Emptied for each case, so that the single line counted below belongs to this load.
        Log::clear();
        journal().clear();
        EXPECT_FALSE(h.load(c.scene));
        ASSERT_EQ(Log::lines().size(), 1u);
        for (const char* m : c.mentions) EXPECT_THAT(Log::lines()[0].text, HasSubstr(m));
        // The previous scene stays, and nothing of the refused one ran.
        EXPECT_EQ(h.engine().sceneName(), "CoreBasic");
        EXPECT_NE(h.node("World/Mover"), nullptr);
        EXPECT_TRUE(journal().empty());
    }
}

// The victim is destroyed from another node's frame and looked up at once: it must still be there,
// and be gone with its children when the frames are over.
TEST_F(EngineScene, DestroyedNodesGoAtTheEndOfTheFrame) {
    struct Killer : Component {
        Node* victim = nullptr;
        bool victimSeenAfter = false;
        void onFrame() override {
            if (victim) {
                victim->destroy();
                victimSeenAfter = Engine::current().find("World/Mover") != nullptr;
                // The node is freed at the end of the frame, so the pointer must not be used in
                // the next one.
                victim = nullptr;
            }
        }
    };
    ASSERT_TRUE(h.load("CoreBasic"));
    h.frames(1);
    // Keeper lies outside the destroyed subtree, so k stays valid for the checks.
    auto* k = h.node("Keeper")->add<Killer>();
    k->victim = h.node("World/Mover");
    h.frames(2);
    EXPECT_TRUE(k->victimSeenAfter);
    EXPECT_EQ(h.node("World/Mover"), nullptr);
    EXPECT_EQ(h.node("Eye"), nullptr);
    EXPECT_NE(std::find(journal().begin(), journal().end(), "mover:destroy"), journal().end());
}

// Moves a child between parents that differ in place, turn, scale and mirroring, then to no
// parent, and compares world positions before and after.
TEST_F(EngineScene, ReparentingKeepsTheWorldPlacement) {
    Node* a = h.engine().createNode("A");
    a->setLocalPosition({2, 1, 5});
    a->setLocalEulerAngles({0, 0, 40});
    a->setLocalScale({-2, 2, 1});  // non-uniform scale under rotation would shear
    Node* b = h.engine().createNode("B");
    b->setLocalPosition({-3, 4, 1});
    b->setLocalEulerAngles({0, 0, -25});
    b->setLocalScale({0.5f, 0.5f, 1});
    Node* child = a->createChild("Child");
    child->setLocalPosition({1, 1, 0});
    child->setLocalEulerAngles({0, 0, 15});
    child->setLocalScale({-1, 1, 1});
    // A point off the child's origin: a lost turn, scale or mirroring would leave the child's own
    // position right but move this one.
    Node* probe = child->createChild("Probe");
    probe->setLocalPosition({0.7f, -0.3f, 0});

    Vec3 before = probe->position();
    Vec3 childBefore = child->position();
    child->setParent(b);
    EXPECT_EQ(child->parent(), b);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(child->position()[i], childBefore[i], 1e-4f);
        EXPECT_NEAR(probe->position()[i], before[i], 1e-4f);
    }
    EXPECT_LT(child->localScale().x, 0);  // still mirrored the way it was
    // Without a parent the child becomes a root, and its world placement is kept here as well.
    child->setParent(nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(probe->position()[i], before[i], 1e-4f);
    Vec3 local = child->localPosition();
    // With false the local values are kept instead, so the child's place in the world may change.
    child->setParent(a, false);
    EXPECT_EQ(child->localPosition(), local);
}

TEST_F(EngineScene, DeactivatingTheParentDisablesTheSubtreeOnce) {
    ASSERT_TRUE(h.load("CoreBasic"));
    h.frames(1);
    journal().clear();
    h.node("World")->setActive(false);
    // Keeper is active already; the count below looks at Mover's events alone.
    h.node("Keeper")->setActive(true);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "mover:disable"), 1);
    // Mover still exists, but lookup by path passes over nodes below an inactive one.
    EXPECT_EQ(h.node("World/Mover"), nullptr);
}

}  // namespace
}  // namespace ff::test

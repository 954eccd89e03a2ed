// The keyboard focus in the game's own scenes and in each of their pop-ups:
// Tab reaches every button and touch receiver a press at its centre would
// reach, row by row from the top, and never a node that is switched off,
// faded out or covered; a pop-up keeps the focus inside it.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/run.h"
#include "core/global_variables.h"
#include "platform/headless/headless.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/draw_order.h"
#include "platform/ui/focus_system.h"
#include "platform/ui/touch_receiver.h"
#include "platform/ui/touch_system.h"
#include "shell/menu_manager.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

class FocusScenes : public ::testing::Test {
  protected:
    void SetUp() override { registerGameTypes(); }

    // `played`: as on a later visit, the decoration tutorial already shown
    // (while it runs, it holds the pop-ups' buttons out of reach).
    void start(const char* scene, bool played = false) {
        GlobalVariables::sceneLoading = false;
        h.reset();  // one engine at a time
        h = std::make_unique<Headless>(dir.path(), 3, assetRoots());
        ASSERT_TRUE(h->load("Splash"));
        h->frames(1);
        if (played) GlobalVariables::decoTutorialShown = true;
        ASSERT_TRUE(h->load(scene));
        h->seconds(4);  // past the curtain and the arrival animations
    }
    void key(Key k) {
        InputState& in = h->engine().input();
        in.setKey(k, true);
        h->frames(1);
        in.setKey(k, false);
        h->frames(1);
    }
    Node* focused() { return h->engine().system<FocusSystem>()->focused(); }
    // Every node with a button or a touch receiver on the screen that a
    // press at its centre would reach, found without the focus.
    std::set<Node*> pressable() {
        const std::vector<DrawItem> items = drawOrder(h->engine());
        std::set<Node*> out;
        for (const DrawItem& item : items) {
            Node* n = item.node;
            auto* b = n->get<Button>();
            auto* r = n->get<TouchReceiver>();
            if (!(b && b->enabled()) && !(r && r->enabled())) continue;
            const Vec2 p = Headless::screenPointOf(*n);
            const bool onScreen = p.x >= 0 && p.y >= 0 && p.x <= 1920 && p.y <= 1080;
            if (onScreen && item.alpha > 0.05f && touchTargetAt(items, p) == n) out.insert(n);
        }
        return out;
    }
    // Tab round the whole ring, from the first control back to it.
    std::vector<Node*> ring() {
        std::vector<Node*> out;
        key(Key::Tab);
        Node* first = focused();
        if (!first) return out;
        do {
            out.push_back(focused());
            key(Key::Tab);
        } while (focused() != first && out.size() < 200);
        return out;
    }

    // Tab round the ring reaches every control a press would reach, row by
    // row from the top, and only active nodes, all inside `within` when
    // there is one.
    void expectRingReachesEveryControl(const Node* within = nullptr) {
        const std::set<Node*> controls = pressable();
        ASSERT_FALSE(controls.empty());
        const std::vector<Node*> visited = ring();
        const std::set<Node*> seen(visited.begin(), visited.end());
        for (Node* n : controls) EXPECT_TRUE(seen.count(n)) << "not reached: " << n->path();
        // Reading order, from wherever the ring was entered: no control more
        // than a row above the one before it but once, where it wraps.
        int wraps = 0;
        for (std::size_t i = 0; i < visited.size(); ++i) {
            Node* n = visited[i];
            EXPECT_TRUE(n->activeInHierarchy()) << n->path();
            if (within) {
                EXPECT_TRUE(n->isDescendantOf(within)) << n->path();
            }
            const Node* before = visited[(i + visited.size() - 1) % visited.size()];
            if (Headless::screenPointOf(*n).y > Headless::screenPointOf(*before).y + 90) ++wraps;
        }
        EXPECT_LE(wraps, 1);
    }

    TempDir dir;
    std::unique_ptr<Headless> h;
};

const char* const kScenes[] = {"MainScene", "AquariumCleaning", "AquariumDecoration",
                               "AquariumDoctor"};

TEST_F(FocusScenes, TabReachesEveryControlRowByRowAndNothingHidden) {
    for (const char* scene : kScenes) {
        SCOPED_TRACE(scene);
        start(scene);
        expectRingReachesEveryControl();
    }
}

// Every pop-up a scene's menu manager knows, and the doctor's panels, opened
// as the game opens them: the ring stays inside and reaches all of it.
TEST_F(FocusScenes, EachPopUpsRingReachesEveryControlInside) {
    for (const char* scene : kScenes) {
        start(scene, true);
        MenuManager* menus = MenuManager::ofScene();
        ASSERT_NE(menus, nullptr) << scene;
        std::vector<Node*> popUps(menus->disabledObjects.begin(), menus->disabledObjects.end());
        if (Node* panels = h->node("Canvas/Panels"))
            for (std::size_t i = 0; i < panels->childCount(); ++i)
                popUps.push_back(panels->child(i));
        for (Node* popUp : popUps) {
            SCOPED_TRACE(popUp->path());
            menus->ShowPopUpMenu(popUp);
            h->seconds(1.5);  // past the opening animation
            expectRingReachesEveryControl(popUp);
            menus->ClosePopUpMenu(popUp);
            h->seconds(1);
        }
    }
}

TEST_F(FocusScenes, AnOpenPopUpKeepsTheFocusInside) {
    start("MainScene");
    while (!focused() || focused()->name() != "SettingsButton") key(Key::Tab);
    key(Key::Enter);
    h->seconds(1);
    Node* popUp = h->node("Canvas/PopUps/PopUpSettings");
    ASSERT_NE(popUp, nullptr);
    const std::vector<Node*> visited = ring();
    ASSERT_FALSE(visited.empty());
    for (Node* n : visited) EXPECT_TRUE(n->isDescendantOf(popUp)) << n->path();
    key(Key::Escape);
    h->seconds(1);
    EXPECT_EQ(h->node("Canvas/PopUps/PopUpSettings/AnimationHolder"), nullptr)
        << "the back key closed it";
}

}  // namespace
}  // namespace ff::test

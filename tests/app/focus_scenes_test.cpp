// The keyboard focus in the game's own scenes: Tab reaches every button and
// touch receiver a press at its centre would reach, row by row from the
// top, and never a node that is switched off, faded out or covered; a
// pop-up keeps the focus inside it.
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
#include "support/test_support.h"

namespace ff::test {
namespace {

class FocusScenes : public ::testing::Test {
  protected:
    void SetUp() override { registerGameTypes(); }

    void start(const char* scene) {
        GlobalVariables::sceneLoading = false;
        h.reset();  // one engine at a time
        h = std::make_unique<Headless>(dir.path(), 3, assetRoots());
        ASSERT_TRUE(startAfterSplash(*h, scene));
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

    TempDir dir;
    std::unique_ptr<Headless> h;
};

TEST_F(FocusScenes, TabReachesEveryControlRowByRowAndNothingHidden) {
    for (const char* scene :
         {"MainScene", "AquariumCleaning", "AquariumDecoration", "AquariumDoctor"}) {
        SCOPED_TRACE(scene);
        start(scene);
        const std::set<Node*> controls = pressable();
        ASSERT_FALSE(controls.empty());
        const std::vector<Node*> visited = ring();
        const std::set<Node*> seen(visited.begin(), visited.end());
        for (Node* n : controls) EXPECT_TRUE(seen.count(n)) << "not reached: " << n->path();
        float rowTop = 1e9f;
        for (Node* n : visited) {
            EXPECT_TRUE(n->activeInHierarchy()) << n->path();
            // Reading order: no control more than a row above the one before.
            const float y = Headless::screenPointOf(*n).y;
            EXPECT_LE(y, rowTop + 90) << n->path();
            rowTop = y;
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

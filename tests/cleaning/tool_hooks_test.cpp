// The animation hooks that lock a cleaning tool and start its glides reach
// the tool the hook object hangs under, and nothing else.
#include <gtest/gtest.h>

#include "cleaning/anim_events.h"
#include "cleaning/fish_net_script.h"
#include "cleaning/register.h"
#include "cleaning/shovel.h"
#include "cleaning/water_bucket.h"
#include "platform/headless/headless.h"
#include "platform/scene/node.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

struct Flags {
    bool animating, towards, back;
    bool operator==(const Flags&) const = default;
};

// The tool under test, its hooks object below it, after the first frame.
class ToolHooks : public ::testing::Test {
  protected:
    void SetUp() override { registerCleaningTypes(); }

    template <class Tool>
    Tool& build() {
        Node* tool = h.engine().createNode("Tool");
        Tool& component = *tool->add<Tool>();
        hooks = tool->createChild("Hooks")->add<AnimEvents>();
        h.frames(1);
        return component;
    }
    template <class Tool>
    static Flags flags(const Tool& t) {
        return {t.isAnimating, t.moveTowards, t.moveBack};
    }

    TempDir dir;
    Headless h{dir.path(), 1, assetRoots("cleaning/fixtures")};
    AnimEvents* hooks = nullptr;
};

TEST_F(ToolHooks, BucketToolsTakeTheLockAndBothGlides) {
    auto check = [&](auto& tool) {
        hooks->IsAnimating();
        hooks->MoveTowards();
        EXPECT_EQ(flags(tool), (Flags{true, true, false}));
        hooks->MoveBack();
        hooks->NotAnimating();
        EXPECT_EQ(flags(tool), (Flags{false, true, true}));
    };
    {
        SCOPED_TRACE("shovel");
        check(build<Shovel>());
    }
    {
        SCOPED_TRACE("water bucket");
        check(build<WaterBucket>());
    }
}

TEST_F(ToolHooks, TheNetTakesOnlyTheLock) {
    FishNetScript& net = build<FishNetScript>();
    hooks->IsAnimating();
    EXPECT_TRUE(net.isAnimating);
    hooks->MoveTowards();
    hooks->MoveBack();
    hooks->NotAnimating();
    EXPECT_FALSE(net.isAnimating);
}

TEST_F(ToolHooks, AParentWithoutAToolIsLeftAlone) {
    Node* plain = h.engine().createNode("Plain");
    hooks = plain->createChild("Hooks")->add<AnimEvents>();
    h.frames(1);
    // Nothing to reach: each hook must simply return.
    hooks->IsAnimating();
    hooks->NotAnimating();
    hooks->MoveTowards();
    hooks->MoveBack();
}

}  // namespace
}  // namespace ff::test

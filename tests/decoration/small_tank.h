#pragma once
// A small decoration scene: two fish kinds, eight decorations in two place
// holders, the footer with the trash can and the tutorial. The game state
// comes up from this test's empty data directory (the fresh game).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/scene/node.h"
#include "support/test_support.h"

namespace ff {
class DecorationManager;
class DecorationTutorial;
}  // namespace ff

namespace ff::test {

inline constexpr const char* kTank = "Canvas/MainFishTank/InsideTank";

// Seconds the load routine takes before the fish kinds, with room to spare.
inline constexpr float kLoadSeconds = 0.2f + 0.3f + 0.2f;

class SmallTank : public ::testing::Test {
  protected:
    void SetUp() override;

    // Loads the scene; the saved state is read then, and the statics may be
    // changed before the first frame starts the load routine.
    void open(const std::string& scene = "SmallTank");
    // Marks the tutorial shown and runs the load routine to its end.
    void openAfterTutorial();

    DecorationManager& manager() const;
    DecorationTutorial* tutorial() const;
    Node& tank() const { return *h.node(kTank); }
    // The fish in the tank, in tank order.
    std::vector<Node*> fish() const;
    int fishOfKind(int kind) const;
    bool buttonInteractable(const std::string& path) const;
    // Both the button and its overlay's.
    bool decoButtonAvailable(int d) const;
    std::string holderSprite(int h) const;
    std::string trashState() const;
    int countLines(const std::string& prefix) const;

    // Press on the node's centre, move to `to` for a few frames, release.
    void dragTo(Node& node, Vec2 to);

    TempDir dir;
    Headless h{dir.path(), 7, assetRoots("decoration/fixtures")};
};

}  // namespace ff::test

#pragma once
// The real decoration scene, started the way the game starts it: the
// splash makes the game state, then the scene loads on this test's data
// directory.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/scene/node.h"
#include "support/test_support.h"

namespace ff::test {

class AquariumScene : public ::testing::Test {
  protected:
    static constexpr const char* kFishButtons = "Canvas/FishList/Viewport/Content";
    static constexpr const char* kDecoButtons = "Canvas/DecoList/Viewport/Content";

    void SetUp() override;
    // A fresh engine on the same data directory (the next visit), up to the
    // end of the load routine.
    void start();

    std::string fishButton(int kind) const;
    std::string decoButton(int d) const;
    // Scrolls the button's list so that it shows, then taps it.
    void tapListButton(const std::string& path);
    std::vector<Node*> fishInTank() const;
    bool interactable(const std::string& path) const;
    std::string holderSprite(int h) const;
    // Picks the fish up, drags it to the trash can (or to `to`) and lets go.
    void dragFish(Node& fish);
    void dragFish(Node& fish, Vec2 to);
    // How often the clip has played so far.
    long played(std::string_view clip) const;

    TempDir dir;
    std::vector<std::string> roots = assetRoots();  // where the next start finds its assets
    std::unique_ptr<Headless> h;
};

}  // namespace ff::test

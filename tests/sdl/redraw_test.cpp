// Drawing again only what changed: a scene that keeps still is not painted
// again, and any change, also in the cached layers of what kept still (at
// the bottom, or above something that moves), shows in the very next
// picture as a fresh render draws it; a new scene lets go of the old one's
// rasters.
#include <gtest/gtest.h>

#include <functional>

#include "platform/headless/headless.h"
#include "platform/sdl/draw_list.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "support/pictures.h"
#include "support/test_support.h"

namespace ff::sdl {
namespace {

class Redraw : public ::testing::Test {
  public:  // the cases below reach in
    void SetUp() override { ASSERT_TRUE(game.load("StillTest")); }

    // A frame of the game, then its picture.
    void frame() {
        game.frames(1);
        shot.render(game.engine());
    }
    // The same picture drawn by a renderer that has seen no earlier frame.
    long long differsFromFresh() {
        Offscreen fresh{""};
        fresh.render(game.engine());
        return test::differingPixels(shot, fresh);
    }
    Image& image(const char* path) { return *game.node(path)->get<Image>(); }

    test::TempDir dir;
    Headless game{dir.path(), 1, test::assetRoots("sdl/fixtures")};
    Offscreen shot{dir.file("cache")};
};

TEST_F(Redraw, AStillSceneIsPaintedOnceAndThenNotAgain) {
    frame();
    EXPECT_EQ(shot.paintedPixels(), 1920LL * 1080) << "the first picture is painted whole";
    for (int i = 0; i < 5; ++i) {
        frame();
        EXPECT_EQ(shot.paintedPixels(), 0) << "frame " << i;
    }
    EXPECT_EQ(differsFromFresh(), 0);
}

TEST_F(Redraw, OnlyTheChangedPlaceIsPaintedAgain) {
    frame();
    game.node("Canvas/Bubble")->setAnchoredPosition({600, -280});
    frame();
    EXPECT_GT(shot.paintedPixels(), 0);
    EXPECT_LT(shot.paintedPixels(), 1920LL * 1080 / 20) << "a bubble's move is a small place";
    EXPECT_EQ(differsFromFresh(), 0);
}

TEST_F(Redraw, AChangeUnderTheStillLayerShowsInTheNextPicture) {
    struct Case {
        const char* what;
        std::function<void(Redraw&)> change;
    } cases[] = {
        {"a colour",
         [](Redraw& t) {
             t.image("Canvas/Tank/Fish").color = {0, 1, 0, 1};
         }},
        {"a move",
         [](Redraw& t) {
             t.game.node("Canvas/Tank")->setAnchoredPosition({-250, 30});
         }},
        {"a turn",
         [](Redraw& t) {
             t.game.node("Canvas/Tank/Shell")->setLocalEulerAngles({0, 0, 35});
         }},
        {"a mirror taken back",
         [](Redraw& t) {
             t.game.node("Canvas/Tank/Fish")->setLocalScale({1, 1, 1});
         }},
        {"a node switched off",
         [](Redraw& t) { t.game.node("Canvas/Tank/Shell")->setActive(false); }},
        {"another sprite", [](Redraw& t) { t.image("Canvas/Tank").sprite.name = "disc"; }},
        {"a text", [](Redraw& t) { t.game.node("Canvas/Sign")->get<Label>()->text = "Moved"; }},
        {"an order", [](Redraw& t) { t.game.node("Canvas/Tank/Fish")->setSiblingIndex(1); }},
    };
    // The bubble keeps moving, the rest keeps still long enough to be
    // cached: as the layer at the bottom when the bubble moves above it,
    // as a layer over the motion when it moves under the tank.
    struct Motion {
        const char* where;
        bool under;
        Vec2 at;
    } motions[] = {{"above", false, {600, -300}}, {"under", true, {-250, 0}}};
    for (const Motion& m : motions)
        for (const Case& c : cases) {
            ASSERT_TRUE(game.load("StillTest"));
            Node* bubble = game.node("Canvas/Bubble");
            if (m.under) bubble->setSiblingIndex(1);
            for (int i = 0; i <= ChangeTracker::kStillFrames + 2; ++i) {
                bubble->setAnchoredPosition(m.at + Vec2{0, 5.0f * (i % 4)});
                frame();
            }
            EXPECT_EQ(shot.stillLayers() > 0, m.under) << c.what << ", motion " << m.where;
            c.change(*this);
            frame();
            EXPECT_GT(shot.paintedPixels(), 0) << c.what << ", motion " << m.where;
            EXPECT_EQ(differsFromFresh(), 0) << c.what << ", motion " << m.where;
        }
}

// A new scene's first picture lets go of the rasters only the old scene
// drew before it makes its own, instead of keeping them beside the new ones.
TEST(SceneSwitch, TheOldScenesRastersGoBeforeTheNewOnesAreMade) {
    test::TempDir dir;
    Headless game{dir.path(), 1, test::assetRoots("sdl/fixtures")};
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 960, 540, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        Rasterizer rasterizer{DiskCache("")};
        Fonts fonts;
        auto rastersAfter = [&](SceneRenderer& drawing, const char* scene) {
            EXPECT_TRUE(game.load(scene));
            game.frames(1);
            drawing.draw(game.engine(), Viewport::fit(960, 540), true);
            return drawing.spriteRasters();
        };
        SceneRenderer fresh(renderer, rasterizer, fonts);
        const std::size_t stillAlone = rastersAfter(fresh, "StillTest");
        SceneRenderer drawing(renderer, rasterizer, fonts);
        EXPECT_GT(rastersAfter(drawing, "DrawingTest"), 0u);
        drawing.takeSpriteRasterPeak();
        EXPECT_EQ(rastersAfter(drawing, "StillTest"), stillAlone);
        EXPECT_EQ(drawing.takeSpriteRasterPeak(), stillAlone) << "never both scenes' at once";
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// What does not show gets no raster: a see-through sprite costs no memory.
TEST(Rasters, ASeeThroughSpriteIsNotRasterised) {
    test::TempDir dir;
    Headless game{dir.path(), 1, test::assetRoots("sdl/fixtures")};
    auto rasters = [&](float bubbleAlpha) {
        EXPECT_TRUE(game.load("StillTest"));
        game.node("Canvas/Bubble")->get<Image>()->color.a = bubbleAlpha;
        game.frames(1);
        Offscreen shot{""};
        shot.render(game.engine());
        return shot.spriteRasters();
    };
    EXPECT_EQ(rasters(0), rasters(1) - 1);
}

}  // namespace
}  // namespace ff::sdl

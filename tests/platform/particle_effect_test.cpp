// Particle effects and trails as the engine simulates them for drawing.
#include <gtest/gtest.h>

#include "platform/effects/particle_effect.h"
#include "platform/effects/trail.h"
#include "platform/headless/headless.h"
#include "platform/scene/node.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

// Steps effects and trails at a fixed 0.1 s a frame and compares the particles and points left
// with counts worked out by hand. An effect is made stopped, given its settings and then started
// with play(), as the burst comes out at that moment.
class Effects : public ::testing::Test {
  protected:
    ParticleEffect* effect(int burst, float rate) {
        Node* n = h.engine().createNode("Fountain");
        n->setLocalPosition({1, 2, 0});
        auto* e = n->add<ParticleEffect>();  // plays on awake: stop it to set it up
        e->stop();
        e->burst = burst;
        e->rate = rate;
        return e;
    }
    TempDir dir;
    Headless h{dir.path(), 1, {}, 0.1f};
};

// At 10 a second one particle comes each frame: 5 + 4 = 9, then 9 + 6 = 15 after one second. There
// the duration ends and three more frames add none. The long lifetime keeps any from dying
// meanwhile.
TEST_F(Effects, ABurstThenARateUntilTheDurationEnds) {
    ParticleEffect* e = effect(5, 10);
    e->lifetime = 10;
    e->play();
    EXPECT_EQ(e->particles().size(), 5u);
    h.frames(4);
    EXPECT_EQ(e->particles().size(), 9u);
    h.frames(6);
    EXPECT_EQ(e->particles().size(), 15u);
    h.frames(3);
    EXPECT_EQ(e->particles().size(), 15u);
    EXPECT_TRUE(e->isPlaying());  // until the last particle dies
}

TEST_F(Effects, ParticlesFlyFadeAndDie) {
    ParticleEffect* e = effect(1, 0);
    e->speed = 2;
    e->spread = 0;
    e->node()->setLocalEulerAngles({0, 0, 90});  // "up" now points to -x
    e->play();
    h.frames(5);
    ASSERT_EQ(e->particles().size(), 1u);
    const auto& p = e->particles()[0];
    // Half a second at speed 2 is one unit towards -x, from (1, 2) to (0, 2). Half of the life has
    // passed, so alpha is a half.
    EXPECT_NEAR(p.position.x, 0, 1e-4f);
    EXPECT_NEAR(p.position.y, 2, 1e-4f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-4f);
    h.frames(5);
    EXPECT_TRUE(e->particles().empty());
    EXPECT_FALSE(e->isPlaying());
}

TEST_F(Effects, StoppingEndsEmissionAndLetsParticlesLiveOut) {
    ParticleEffect* e = effect(0, 10);
    // Two seconds are run below, longer than one round of emission lasts.
    e->loop = true;
    e->lifetime = 0.35f;
    e->play();
    h.frames(20);
    // With one particle each 0.1 s and a life of 0.35 s, those aged 0, 0.1, 0.2 and 0.3 are alive.
    // After the stop the oldest dies and no new one replaces it, which leaves 3.
    EXPECT_EQ(e->particles().size(), 4u);
    e->stop();
    EXPECT_FALSE(e->isPlaying());
    h.frames(1);
    EXPECT_EQ(e->particles().size(), 3u);
    // Deactivated, nothing is left to draw; activated again, it plays on awake.
    e->playOnAwake = true;
    e->burst = 3;
    e->node()->setActive(false);
    EXPECT_TRUE(e->particles().empty());
    e->node()->setActive(true);
    EXPECT_TRUE(e->isPlaying());
    EXPECT_EQ(e->particles().size(), 3u);
}

TEST_F(Effects, ACapHoldsBackEmission) {
    ParticleEffect* e = effect(100, 0);
    e->maxParticles = 10;
    e->play();
    // The burst asks for 100 and is cut at the cap.
    EXPECT_EQ(e->particles().size(), 10u);
}

TEST_F(Effects, ATrailRecordsWhereItsNodeWasForItsTime) {
    Node* n = h.engine().createNode("Comet");
    auto* t = n->add<Trail>();
    t->startWidth = 1;
    t->endWidth = 0;
    t->time = 0.25f;
    // After the last frame the point at 0 is 0.3 s old, beyond the trail's 0.25 s, and the one at
    // 1 is 0.2 s old.
    for (float x : {0.0f, 1.0f, 1.001f, 2.0f}) {
        n->setLocalPosition({x, 0, 0});
        h.frames(1);
    }
    // The tiny step made no point; the first has aged out.
    ASSERT_EQ(t->points().size(), 2u);
    EXPECT_EQ(t->points().front().position, Vec2(1, 0));
    EXPECT_EQ(t->points().back().position, Vec2(2, 0));
    EXPECT_FLOAT_EQ(t->widthAt(t->points().back()), 1);
    // An age of 0.2 out of 0.25 is 0.8 of the way from width 1 to 0, so 0.2 remains.
    EXPECT_NEAR(t->widthAt(t->points().front()), 0.2f, 1e-4f);
}

}  // namespace
}  // namespace ff::test

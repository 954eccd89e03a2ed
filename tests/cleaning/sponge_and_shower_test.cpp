// The sponge and the shower over the stains, held by the pointer: foam
// growing step by step, lift-offs, rinsing, the sounds and particles, and
// each stain counted once per screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cleaning/cleaning_manager.h"
#include "cleaning/register.h"
#include "platform/animation/animator.h"
#include "platform/audio/headless_audio.h"
#include "platform/base/log.h"
#include "platform/headless/headless.h"
#include "platform/triggers/trigger_area.h"
#include "platform/ui/image.h"
#include "shell/sound_manager.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

constexpr float kPhysicsStep = 0.02f;  // one physics step per frame
const char* const kSponge = "Canvas/PlayerObjects/SpongeHolder";
const char* const kShower = "Canvas/PlayerObjects/ShowerHolder";
const Vec2 kClearGlass{960, 240};  // over no stain
const Color kDirt{0.5f, 0.375f, 0.25f, 1};

// Two stains (dirt kDirt, foam transparent white); the sponge (0.125 a
// step, its area on its pad three levels down) and the shower (0.25 a
// step, with particles) wait beside the glass; looping soaping and shower
// sounds.
class GlassTools : public ::testing::Test {
  protected:
    void SetUp() override {
        registerCleaningTypes();
        Log::clear();
        SoundManager::soundOn = 1;
        ASSERT_TRUE(h.load("Sponge"));
        h.frames(1);
        manager = h.node("CleaningManager")->get<CleaningManager>();
        sponge = h.node(kSponge);
        shower = h.node(kShower);
        ASSERT_TRUE(manager && sponge && shower);
        audio().clearRecords();
    }
    Node& stain(int i) { return *h.node("Canvas/Glass/Stain" + std::to_string(i)); }
    Image& dirt(int i) { return *stain(i).get<Image>(); }
    Image& foam(int i) { return *stain(i).child(std::size_t{0})->get<Image>(); }
    bool stainArea(int i) { return stain(i).get<TriggerArea>()->enabled(); }
    // Picks the tool up and holds it over the stain: the contact counts
    // from the next physics step.
    void holdOver(const char* tool, int i) {
        h.pressOn(tool);
        h.moveTo(Headless::screenPointOf(stain(i)));
    }
    HeadlessAudio& audio() { return h.engine().headlessAudio(); }
    long plays(const std::string& clip) {
        return std::count_if(audio().played().begin(), audio().played().end(),
                             [&](const auto& e) { return e.clip == clip; });
    }
    long stops(const std::string& clip) {
        return std::count_if(audio().stopped().begin(), audio().stopped().end(),
                             [&](const auto& e) { return e.clip == clip; });
    }
    bool playing(const char* source) {
        return h.node(std::string("SoundManager/") + source)->get<AudioSource>()->isPlaying();
    }
    long foamLines() {
        auto texts = Log::texts();
        return std::count(texts.begin(), texts.end(), "Foam animation");
    }
    std::string toolState(Node& tool) {
        return tool.child(std::size_t{0})->get<Animator>()->currentStateName();
    }

    TempDir dir;
    Headless h{dir.path(), 1, assetRoots("cleaning/fixtures"), kPhysicsStep};
    CleaningManager* manager = nullptr;
    Node* sponge = nullptr;
    Node* shower = nullptr;
};

struct Scrub {
    const char* name;
    float foamAtStart;
    int stepsToFoam;  // the foam grows 0.125 a step and covers the stain above 0.9
    bool soundAlreadyPlaying;
};

class SpongeScrubs : public GlassTools, public ::testing::WithParamInterface<Scrub> {};

TEST_P(SpongeScrubs, HeldStillItFoamsTheStain) {
    const Scrub& s = GetParam();
    foam(0).color.a = s.foamAtStart;
    if (s.soundAlreadyPlaying) h.node("SoundManager/SoapingGlass")->get<AudioSource>()->play();
    audio().clearRecords();
    holdOver(kSponge, 0);
    h.frames(s.stepsToFoam - 1);
    EXPECT_FLOAT_EQ(foam(0).color.a,
                    s.foamAtStart + 0.125f * static_cast<float>(s.stepsToFoam - 1));
    EXPECT_EQ(foamLines(), 0);
    EXPECT_EQ(CleaningManager::numOfStains, 2);
    EXPECT_EQ(plays("SoapingGlass"), s.stepsToFoam > 1 && !s.soundAlreadyPlaying ? 1 : 0);

    h.frames(1);
    EXPECT_EQ(foam(0).color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(foamLines(), 1);
    EXPECT_EQ(stain(0).get<Animator>()->currentStateName(), "ShowFoam");
    EXPECT_FALSE(stainArea(0));
    EXPECT_EQ(CleaningManager::numOfStains, 1);
    EXPECT_FALSE(playing("SoapingGlass"));
    EXPECT_EQ(dirt(0).color, kDirt);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpongeScrubs,
                         ::testing::Values(Scrub{"Clean", 0, 9, false},
                                           Scrub{"HalfFoamed", 0.5f, 5, false},
                                           Scrub{"SoundAlreadyOn", 0.5f, 5, true},
                                           Scrub{"AlreadyCovered", 0.95f, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LiftOff {
    const char* name;
    float foamAtStart;
    Color foamAfter;
    bool counted;
};

class SpongeLiftsOff : public GlassTools, public ::testing::WithParamInterface<LiftOff> {};

// One step on the stain, then off it: the end of the contact adds two more
// steps, or counts a stain that the last step covered.
TEST_P(SpongeLiftsOff, AfterOneStep) {
    const LiftOff& l = GetParam();
    foam(0).color.a = l.foamAtStart;
    holdOver(kSponge, 0);
    h.moveTo(kClearGlass);
    h.frames(1);
    EXPECT_EQ(foam(0).color, l.foamAfter);
    EXPECT_EQ(foamLines(), l.counted ? 1 : 0);
    EXPECT_EQ(CleaningManager::numOfStains, l.counted ? 1 : 2);
    EXPECT_EQ(stainArea(0), !l.counted);
    EXPECT_TRUE(playing("SoapingGlass"));  // only letting go stops it
}

INSTANTIATE_TEST_SUITE_P(Cases, SpongeLiftsOff,
                         ::testing::Values(LiftOff{"NotYetFoamed", 0.5f, {1, 1, 1, 0.875f}, false},
                                           LiftOff{
                                               "FoamedByTheLastStep", 0.875f, {1, 1, 1, 1}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Switching a foamed stain's area off reports the end of its contact; the
// last stain's counter reset switches the areas on again before that report
// arrives. Neither report counts the stain again.
TEST_F(GlassTools, EachStainCountsOnceAndTheLastSendsTheSpongeAway) {
    holdOver(kSponge, 0);
    h.frames(9);
    EXPECT_EQ(CleaningManager::numOfStains, 1);
    h.frames(3);
    EXPECT_EQ(CleaningManager::numOfStains, 1);
    EXPECT_EQ(foamLines(), 1);

    h.moveTo(Headless::screenPointOf(stain(1)));
    h.frames(9);
    EXPECT_EQ(foamLines(), 2);
    // Ready for rinsing: every stain counts again and takes contacts.
    EXPECT_EQ(CleaningManager::numOfStains, 2);
    EXPECT_TRUE(stainArea(0));
    EXPECT_TRUE(stainArea(1));
    EXPECT_FALSE(sponge->find("Holder/Body/Pad")->get<TriggerArea>()->enabled());
    EXPECT_EQ(toolState(*sponge), "SpongeAway");

    // Let go of, although the finger stays down.
    Vec3 at = sponge->position();
    h.moveTo(kClearGlass);
    h.frames(2);
    EXPECT_EQ(sponge->position(), at);
    EXPECT_EQ(CleaningManager::numOfStains, 2);

    const int next = manager->nextScreenIndex();
    h.seconds(0.9f);
    EXPECT_TRUE(sponge->activeSelf());
    h.seconds(0.1f);
    EXPECT_FALSE(sponge->activeSelf());
    EXPECT_EQ(manager->nextScreenIndex(), next + 1);
}

struct Rinse {
    const char* name;
    float foamAtStart;
    int stepsToRinse;  // stain and foam fade 0.25 a step; done with the foam at 0.4 or below
};

class ShowerRinses : public GlassTools, public ::testing::WithParamInterface<Rinse> {};

TEST_P(ShowerRinses, StainAndFoamFadeTogetherUntilGone) {
    const Rinse& r = GetParam();
    foam(0).color.a = r.foamAtStart;
    holdOver(kShower, 0);
    h.frames(r.stepsToRinse - 1);
    const float faded = 0.25f * static_cast<float>(r.stepsToRinse - 1);
    EXPECT_FLOAT_EQ(dirt(0).color.a, 1 - faded);
    EXPECT_FLOAT_EQ(foam(0).color.a, r.foamAtStart - faded);
    EXPECT_TRUE(stainArea(0));
    EXPECT_EQ(CleaningManager::numOfStains, 2);

    h.frames(1);
    EXPECT_EQ(dirt(0).color, (Color{kDirt.r, kDirt.g, kDirt.b, 0}));
    EXPECT_EQ(foam(0).color, (Color{1, 1, 1, 0}));
    EXPECT_FALSE(stainArea(0));
    EXPECT_EQ(CleaningManager::numOfStains, 1);
    h.frames(3);
    EXPECT_EQ(CleaningManager::numOfStains, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShowerRinses,
                         ::testing::Values(Rinse{"Foamed", 1, 4}, Rinse{"Unfoamed", 0, 1},
                                           Rinse{"ThinFoam", 0.375f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlassTools, TheLastRinsedStainSendsTheShowerAwayWithItsSoundAndParticles) {
    holdOver(kShower, 0);
    EXPECT_TRUE(shower->find("Particles")->activeSelf());
    EXPECT_TRUE(playing("Shower"));
    h.frames(1);
    h.moveTo(Headless::screenPointOf(stain(1)));
    h.frames(1);
    EXPECT_EQ(CleaningManager::numOfStains, 0);
    EXPECT_FALSE(h.node("Canvas/PlayerObjects/Bucket")->get<Animator>()->getBool("BucketStayAway"));
    EXPECT_EQ(toolState(*shower), "ShowerAway");

    const int next = manager->nextScreenIndex();
    h.seconds(1.25f);
    EXPECT_TRUE(shower->activeSelf());
    EXPECT_TRUE(playing("Shower"));
    h.seconds(0.1f);
    EXPECT_FALSE(shower->activeSelf());
    EXPECT_EQ(manager->nextScreenIndex(), next + 1);
    // Still held when it left: its sound and particles stop with it.
    EXPECT_FALSE(playing("Shower"));
    EXPECT_FALSE(shower->find("Particles")->activeSelf());
}

enum class LetGo { Release, Pause };

struct Letting {
    const char* name;
    const char* tool;
    LetGo how;
};

class GlassToolsLetGo : public GlassTools, public ::testing::WithParamInterface<Letting> {};

TEST_P(GlassToolsLetGo, StopsTheToolsSoundAndParticles) {
    const Letting& l = GetParam();
    holdOver(l.tool, 0);
    h.frames(1);
    if (l.how == LetGo::Release)
        h.release();
    else
        h.pause(true);
    EXPECT_FALSE(playing("SoapingGlass"));
    EXPECT_FALSE(playing("Shower"));
    EXPECT_EQ(stops(l.tool == kSponge ? "SoapingGlass" : "Shower"), 1);
    EXPECT_FALSE(shower->find("Particles")->activeSelf());
    // Not held any more: it stays where it was let go.
    Vec3 at = h.node(l.tool)->position();
    h.moveTo(kClearGlass);
    EXPECT_EQ(h.node(l.tool)->position(), at);
}

INSTANTIATE_TEST_SUITE_P(Cases, GlassToolsLetGo,
                         ::testing::Values(Letting{"SpongeReleased", kSponge, LetGo::Release},
                                           Letting{"SpongePaused", kSponge, LetGo::Pause},
                                           Letting{"ShowerReleased", kShower, LetGo::Release},
                                           Letting{"ShowerPaused", kShower, LetGo::Pause}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ff::test

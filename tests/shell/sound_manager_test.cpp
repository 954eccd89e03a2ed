// The sound table as the catalog and the splash scene set it up: every name
// plays its own clip under its own switch, stops only where it has a stop,
// and only nine names can be asked whether they play.
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/catalog.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/headless_audio.h"
#include "platform/base/log.h"
#include "shell/shell_test.h"
#include "shell/sound_manager.h"

namespace ff::test {
namespace {

// Says which of the two static switches, musicOn or soundOn, governs a sound.
enum class Group { Music, Effect };

// The behaviour expected of one sound. The tests loop over these rows and compare the running
// sound manager with them.
struct Row {
    std::string name;
    Group group;
    bool stops;
    bool askable;  // IsSoundPlaying knows it
};

// Every sound the catalog lists; beyond its name, music has its own switch,
// held sounds stop and IsSoundPlaying knows the doctor's tools. A sound added
// later is a one-shot effect until it is named here.
std::vector<Row> rows() {
    static const std::set<std::string> kMusic{"GameplayMusic", "MenuMusic"};
    static const std::set<std::string> kStops{
        "GameplayMusic", "MenuMusic", "SoapingGlass", "Dryer", "Laser",
        "Spray",         "Shower",    "Sponge",       "Creme", "Powder"};
    static const std::set<std::string> kAskable{"Dryer",     "Laser",        "Thermometer",
                                                "Scissors",  "PoppingHook",  "Spray",
                                                "Hammering", "Electroshock", "Sponge"};
    // The catalog gives the list and the sets only classify it, so a name that stands in a set but
    // not in the catalog produces no row.
    std::vector<Row> rows;
    for (const CatalogSound& s : Catalog::current().sounds)
        rows.push_back({s.name, kMusic.count(s.name) ? Group::Music : Group::Effect,
                        kStops.count(s.name) > 0, kAskable.count(s.name) > 0});
    return rows;
}

// Starts every test on a running splash scene and with an empty play record, so the sound the
// splash opens with is never counted.
class Sounds : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        startIn("Splash");
        h->engine().headlessAudio().clearRecords();
    }
    // Each sound has a child node of its own name under SoundManager, which holds its source.
    // Nothing is checked on the way, so the name must be one that the scene has.
    AudioSource& sourceOf(const std::string& name) const {
        return *nodeAt(std::string("SoundManager/") + name)->get<AudioSource>();
    }
};

// Goes through the four switch settings and, in each, all the sounds. PlaySound only asks for the
// sound: the record must still be empty right after the call and filled one frame later.
TEST_F(Sounds, EachNamePlaysItsOwnClipLaterInTheFrameUnderItsSwitch) {
    for (int musicOn : {1, 0}) {
        for (int soundOn : {1, 0}) {
            SoundManager::musicOn = musicOn;
            SoundManager::soundOn = soundOn;
            for (const Row& row : rows()) {
                // Cleared for each row, so the comparison below sees this sound alone and not
                // those of earlier rows.
                h->engine().headlessAudio().clearRecords();
                SoundManager::PlaySound(row.name);
                EXPECT_TRUE(played().empty()) << row.name << ": not inside PlaySound";
                h->frames(1);
                // Only the sound's own switch counts. With music 1 and sound 0, "MenuMusic" is
                // expected to play and "Dryer" to leave no record.
                const bool on = (row.group == Group::Music ? musicOn : soundOn) == 1;
                EXPECT_EQ(played(),
                          on ? std::vector<std::string>{row.name} : std::vector<std::string>{})
                    << row.name << " with music " << musicOn << ", sound " << soundOn;
                // Looping sounds would otherwise run on into the rows that follow.
                sourceOf(row.name).stop();
            }
        }
    }
}

// Sources are started directly, not through PlaySound, so each is surely playing when StopSound is
// asked to act on it.
TEST_F(Sounds, StopActsOnlyWhereTheTableHasOneAndTheSwitchIsOn) {
    for (const Row& row : rows()) {
        AudioSource& source = sourceOf(row.name);
        source.play();
        SoundManager::StopSound(row.name);
        h->frames(1);
        // Expects the opposite of the column: "Shower" has a stop and must be silent, while
        // "ButtonClick" has none and must still be playing one frame later.
        EXPECT_EQ(source.isPlaying(), !row.stops) << row.name;
        source.stop();
    }
    // Tools stop their contact sound whatever it is: no stop is no warning.
    for (const Log::Line& line : Log::lines())
        EXPECT_NE(line.level, Log::Level::Warning) << line.text;
    // A switched-off group ignores its stops: what plays goes on.
    AudioSource& shower = sourceOf("Shower");
    shower.play();
    // Switched off only after the source has started. The stop that worked for "Shower" in the
    // loop above must now do nothing, so callers have to stop a sound before they turn its switch
    // off.
    SoundManager::soundOn = 0;
    SoundManager::StopSound("Shower");
    h->frames(1);
    EXPECT_TRUE(shower.isPlaying());
}

// One column serves for both facts: a sound loops exactly when it has a stop. A loop without a
// stop would never end by itself, and a one-shot needs none.
TEST_F(Sounds, HeldSoundsAndMusicLoopTheRestPlayOnce) {
    for (const Row& row : rows()) EXPECT_EQ(sourceOf(row.name).loop, row.stops) << row.name;
}

// Every source really plays when the question is asked, so a false answer comes from the name not
// being known and not from silence.
TEST_F(Sounds, IsSoundPlayingKnowsNineNamesAndOnlyWithSoundOn) {
    for (const Row& row : rows()) {
        AudioSource& source = sourceOf(row.name);
        source.play();
        EXPECT_EQ(SoundManager::IsSoundPlaying(row.name), row.askable) << row.name;
        source.stop();
        // For the nine known names this shows that the answer follows the source and is not fixed
        // to true.
        EXPECT_FALSE(SoundManager::IsSoundPlaying(row.name)) << row.name << " stopped";
    }
    // The source is left playing through both changes of the switch, so the two different answers
    // come from the switch alone.
    sourceOf("Dryer").play();
    SoundManager::soundOn = 0;
    EXPECT_FALSE(SoundManager::IsSoundPlaying("Dryer")) << "sound off";
    SoundManager::soundOn = 1;
    EXPECT_TRUE(SoundManager::IsSoundPlaying("Dryer"));
    EXPECT_FALSE(SoundManager::IsSoundPlaying(""));
    EXPECT_FALSE(SoundManager::IsSoundPlaying("NoSuchSound"));
}

// Neither call may throw or put anything in the play record, even after the frame in which a real
// request would be carried out.
TEST_F(Sounds, UnknownNamesAreHarmless) {
    SoundManager::PlaySound("NoSuchSound");
    SoundManager::StopSound("NoSuchSound");
    h->frames(1);
    EXPECT_TRUE(played().empty());
}

// Checks the flag on each source in the catalog's list, whether it is music or an effect, and that
// unmuting clears it on all of them again.
TEST_F(Sounds, MuteReachesEverySource) {
    sound().MuteAllSounds();
    for (const Row& row : rows()) EXPECT_TRUE(sourceOf(row.name).mute) << row.name;
    sound().UnmuteAllSounds();
    for (const Row& row : rows()) EXPECT_FALSE(sourceOf(row.name).mute) << row.name;
}

// With volume 1 and a step of 0.25 the values are 0.75 at once, then 0.5, 0.25 and 0 in the next
// three frames. The stop takes one frame more, and the volume then returns to 1 so that the next
// play is heard.
TEST_F(Sounds, FadeOutStepsDownEveryFrameThenStopsAndRestoresTheVolume) {
    AudioSource& music = sourceOf("MenuMusic");
    music.volume = 1;
    music.play();
    sound().startRoutine(sound().FadeOut(&music, 0.25f), "FadeOut");
    // No frame has passed yet: startRoutine runs the routine up to its first wait, which includes
    // the first step.
    EXPECT_FLOAT_EQ(music.volume, 0.75f);
    for (float expected : {0.5f, 0.25f, 0.0f}) {
        h->frames(1);
        EXPECT_FLOAT_EQ(music.volume, expected);
        // Still playing even at volume 0, because reaching zero and stopping happen in different
        // frames.
        EXPECT_TRUE(music.isPlaying());
    }
    h->frames(1);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FLOAT_EQ(music.volume, 1.0f);
}

// A step of 0 never lowers the volume, so the end of the fade is not reached. After two seconds
// both the music and the routine are still running; a caller that wants an end must pass a step
// above zero.
TEST_F(Sounds, FadeOutWithAZeroStepNeverEnds) {
    AudioSource& music = sourceOf("MenuMusic");
    music.play();
    sound().startRoutine(sound().FadeOut(&music, 0.0f), "FadeOut");
    h->seconds(2.0f);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(sound().isRoutineRunning("FadeOut"));
}

// The preferences found at start and the switches they must lead to. Null preferences mean that no
// file is written at all.
struct SwitchCase {
    const char* name;
    nlohmann::json prefs;
    int musicOn, soundOn;
};
// gtest prints a case through this when a test fails, so the message shows its name.
std::ostream& operator<<(std::ostream& out, const SwitchCase& c) {
    return out << c.name;
}

// Built on ShellTest and not on Sounds, whose SetUp would already have started the splash before
// the preferences could be written.
class StoredSwitches : public ShellTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(StoredSwitches, AreReadWhenTheSoundManagerFirstRuns) {
    const SwitchCase& c = GetParam();
    // Must come before startIn, because the switches are read while the splash brings up the sound
    // manager.
    if (!c.prefs.is_null()) writePrefs(c.prefs);
    startIn("Splash");
    EXPECT_EQ(SoundManager::musicOn, c.musicOn);
    EXPECT_EQ(SoundManager::soundOn, c.soundOn);
}

// In the last case the stored 0 for music is ignored and both switches stay at 1, since "SoundOn"
// is missing.
INSTANTIATE_TEST_SUITE_P(
    Prefs, StoredSwitches,
    ::testing::Values(SwitchCase{"FreshInstall", nullptr, 1, 1},
                      SwitchCase{"SoundOff", {{"SoundOn", 0}, {"MusicOn", 1}}, 1, 0},
                      SwitchCase{"MusicOff", {{"SoundOn", 1}, {"MusicOn", 0}}, 0, 1},
                      // Only "SoundOn" decides whether the pair was ever stored.
                      SwitchCase{"MusicKeyAlone", {{"MusicOn", 0}}, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Each scene starts its own music and ends the other's. The sources can be looked up in both
// scenes because the sound manager outlives the change.
TEST_F(Sounds, MusicFollowsTheScene) {
    h->load("MainScene");
    h->frames(1);
    EXPECT_TRUE(sourceOf("MenuMusic").isPlaying());
    EXPECT_FALSE(sourceOf("GameplayMusic").isPlaying());
    h->load("AquariumDoctor");
    h->frames(1);
    EXPECT_FALSE(sourceOf("MenuMusic").isPlaying());
    EXPECT_TRUE(sourceOf("GameplayMusic").isPlaying());
}

// The recipe for a sound, without code: a clip and one catalog entry give
// the sound its source, its operations and the field a scene sets it with,
// held, under the music switch and tracked as the entry says.
TEST_F(ShellTest, ASoundAddedToTheCatalogAlonePlaysStopsAndIsTracked) {
    TempDir extra;
    std::filesystem::create_directories(extra.file("sounds"));
    // A borrowed recording is enough, as the checks go by the clip's name and never by what it
    // sounds like.
    std::filesystem::copy_file(std::string(FF_BINARY_DIR) + "/assets/sounds/Splash.wav",
                               extra.file("sounds/Bubbles.wav"));
    nlohmann::json catalog =
        nlohmann::json::parse(std::ifstream(std::string(FF_SOURCE_DIR) + "/assets/catalog.json"));
    // Each flag is tested below: loop gives the sound a stop, music puts it under musicOn, and
    // tracked lets IsSoundPlaying answer for it.
    catalog["sounds"].push_back(
        {{"name", "Bubbles"}, {"loop", true}, {"music", true}, {"tracked", true}});
    std::ofstream(extra.file("catalog.json")) << catalog.dump();
    std::vector<std::string> roots = assetRoots();
    // Placed ahead of the usual roots so that the edited catalog.json is found first, while
    // everything else still comes from the normal assets.
    roots.insert(roots.begin(), extra.path());
    // Made by hand because engine() takes a fixture folder and not a list of roots.
    h = std::make_unique<Headless>(dir.path(), 1, roots);
    ASSERT_TRUE(h->load("Splash"));
    h->frames(1);
    // The sound manager's operations and fields are looked up by name: "Bubbles" must give the
    // method "Stop_Bubbles" and the field "bubbles", with a small first letter.
    const TypeDesc& type = *sound().typeDesc();
    EXPECT_NE(type.method("Stop_Bubbles"), nullptr);
    EXPECT_NE(type.field("bubbles"), nullptr);

    SoundManager::PlaySound("Bubbles");
    h->frames(1);
    EXPECT_EQ(timesPlayed("Bubbles"), 1);
    EXPECT_TRUE(SoundManager::IsSoundPlaying("Bubbles"));
    SoundManager::StopSound("Bubbles");
    h->frames(1);
    EXPECT_FALSE(SoundManager::IsSoundPlaying("Bubbles"));

    SoundManager::musicOn = 0;
    SoundManager::PlaySound("Bubbles");
    h->frames(1);
    // The earlier play is still in the record, so a count that stays at 1 means the second request
    // was dropped.
    EXPECT_EQ(timesPlayed("Bubbles"), 1) << "under the music switch";
    SoundManager::musicOn = 1;
}

}  // namespace
}  // namespace ff::test

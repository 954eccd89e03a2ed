// The settings panel's two toggles, tapped the way a child taps them.
#include "platform/audio/audio_source.h"
#include "platform/audio/headless_audio.h"
#include "platform/ui/image.h"
#include "shell/menu_manager.h"
#include "shell/shell_test.h"
#include "shell/sound_manager.h"

namespace ff::test {
namespace {

constexpr const char* kPanel = "Canvas/PopUps/PopUpSettings";
constexpr const char* kSound =
    "Canvas/PopUps/PopUpSettings/AnimationHolder/Body/ContentHolder/SoundToggle";
constexpr const char* kMusic =
    "Canvas/PopUps/PopUpSettings/AnimationHolder/Body/ContentHolder/MusicToggle";

// Opens the settings panel through the real button and then compares three things after each tap:
// the static switch, the marker on the toggle and the file on disk.
class SoundToggles : public ShellTest {
  protected:
    // Returns void because gtest's ASSERT macros leave the function with a plain return. Null
    // preferences write no file, which gives the start of a fresh install.
    void openSettings(const nlohmann::json& prefs = nullptr) {
        if (!prefs.is_null()) writePrefs(prefs);
        startIn("MainScene");
        h->seconds(1.0f);  // the curtain is up
        ASSERT_TRUE(h->tap("Canvas/SettingsButton"));
        h->seconds(0.6f);  // the panel has popped up
        ASSERT_TRUE(nodeAt(kPanel)->activeSelf());
        // Forgets the sounds of the start and of the tap that opened the panel, so the tests count
        // only what the toggles cause.
        h->engine().headlessAudio().clearRecords();
    }
    // The marker is an image below its toggle and is enabled while the switch is off. The
    // std::string makes this a comparison of text and not of two pointers.
    bool markerShown(const char* marker) const {
        return nodeAt(std::string(marker == std::string("SoundOnOff") ? kSound : kMusic) + "/" +
                      marker)
            ->get<Image>()
            ->enabled();
    }
    // A missing key becomes -1 and so cannot pass for a stored 0. The file must exist, since
    // value() throws on a json null.
    nlohmann::json storedSwitches() const {
        nlohmann::json p = prefsOnDisk();
        return {{"SoundOn", p.value("SoundOn", -1)}, {"MusicOn", p.value("MusicOn", -1)}};
    }
};

TEST_F(SoundToggles, SoundOffIsSilentAndOnClicksAtOnce) {
    openSettings();
    ASSERT_TRUE(h->tap(kSound));
    EXPECT_EQ(SoundManager::soundOn, 0);
    EXPECT_TRUE(markerShown("SoundOnOff"));
    // The switch is already off when the click would sound, so turning sound off stays silent.
    EXPECT_EQ(timesPlayed("ButtonClick"), 0);
    EXPECT_EQ(storedSwitches(), (nlohmann::json{{"SoundOn", 0}, {"MusicOn", 1}}))
        << "both keys, flushed";

    h->seconds(0.5f);
    // Pressed and released without asking for a further frame, so the click must be in the record
    // by the time the finger is up.
    ASSERT_TRUE(h->pressOn(kSound));
    h->release();
    EXPECT_EQ(SoundManager::soundOn, 1);
    EXPECT_FALSE(markerShown("SoundOnOff"));
    EXPECT_EQ(played(), std::vector<std::string>{"ButtonClick"}) << "in the frame of the tap";
    EXPECT_EQ(storedSwitches(), (nlohmann::json{{"SoundOn", 1}, {"MusicOn", 1}}));
}

TEST_F(SoundToggles, MusicOffAndOnRestartsTheMenuMusic) {
    openSettings();
    AudioSource& music = *nodeAt("SoundManager/MenuMusic")->get<AudioSource>();
    ASSERT_TRUE(music.isPlaying());

    ASSERT_TRUE(h->tap(kMusic));
    EXPECT_EQ(SoundManager::musicOn, 0);
    // StopSound ignores a group that is switched off, so the toggle has to stop the music before
    // it sets musicOn to 0.
    EXPECT_FALSE(music.isPlaying()) << "stopped while the switch still let it";
    EXPECT_TRUE(markerShown("MusicOnOff"));
    EXPECT_EQ(storedSwitches(), (nlohmann::json{{"SoundOn", 1}, {"MusicOn", 0}}));

    h->seconds(0.5f);
    ASSERT_TRUE(h->tap(kMusic));
    EXPECT_EQ(SoundManager::musicOn, 1);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FALSE(markerShown("MusicOnOff"));
    // The record was cleared when the panel opened, so this single play is the restart.
    EXPECT_EQ(timesPlayed("MenuMusic"), 1) << "from its beginning";
    EXPECT_EQ(timesPlayed("ButtonClick"), 2) << "the music toggle clicks both ways";
    EXPECT_EQ(storedSwitches(), (nlohmann::json{{"SoundOn", 1}, {"MusicOn", 1}}));
}

TEST_F(SoundToggles, MarkersFollowTheStoredSwitches) {
    openSettings();
    EXPECT_FALSE(markerShown("SoundOnOff"));
    EXPECT_FALSE(markerShown("MusicOnOff"));
    // Ends the first run before the preferences file is rewritten for the second.
    h.reset();
    // The statics outlive the engine. With both back at 1, the markers can show only if the stored
    // zeros are read.
    SoundManager::musicOn = SoundManager::soundOn = 1;
    openSettings({{"SoundOn", 0}, {"MusicOn", 0}});
    EXPECT_TRUE(markerShown("SoundOnOff"));
    EXPECT_TRUE(markerShown("MusicOnOff"));
}

}  // namespace
}  // namespace ff::test

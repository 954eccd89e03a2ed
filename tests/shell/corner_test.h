#pragma once
// The parents' corner as a grown-up opens it from the main menu, for the
// tests of its settings and of what they do to play.
#include <string>

#include "platform/audio/headless_audio.h"
#include "platform/services/translation.h"
#include "platform/ui/label.h"
#include "shell/parental_gate.h"
#include "shell/parents_corner.h"
#include "shell/shell_test.h"
#include "shell/sound_manager.h"

namespace ff::test {

inline constexpr const char* kCorner = "Canvas/PopUps/PopUpParents";
inline const std::string kBody = std::string(kCorner) + "/AnimationHolder/Body/";

class Corner : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        ParentsCorner::localeDir = std::string(FF_BINARY_DIR) + "/locale";
        ParentsCorner::languageFixed = false;
        chooseLanguage(ParentsCorner::localeDir, "en");
        SoundManager::musicVolume = SoundManager::effectsVolume = 100;
    }
    void TearDown() override { chooseLanguage(ParentsCorner::localeDir, "en"); }
    // The main menu, then the corner as a grown-up opens it.
    void openCorner() {
        startIn("MainScene");
        h->seconds(1.0f);
        ASSERT_TRUE(h->tap("Canvas/ParentsCornerButton"));
        ASSERT_FALSE(nodeAt(kCorner)->activeSelf()) << "the gate comes first";
        passGate();
        ASSERT_TRUE(nodeAt(kCorner)->activeSelf());
    }
    // The open gate answered right, as a grown-up would.
    void passGate() {
        auto* gate = nodeAt("Canvas/PopUps/PopUpGate")->get<ParentalGate>();
        for (char d : std::to_string(gate->first() + gate->second())) gate->Key(d - '0');
        gate->Check();
        h->seconds(1.0f);
    }
    std::string shown(const std::string& path) const {
        return nodeAt(path)->get<Label>()->shownText();
    }
    // The level the last button click was played at.
    float clickVolume() const {
        float volume = -1;
        for (const auto& e : h->engine().headlessAudio().played())
            if (e.clip == "ButtonClick") volume = e.volume;
        return volume;
    }
};

}  // namespace ff::test

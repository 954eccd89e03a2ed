// Scripted play: the file format, and what a script does to the input frame
// by frame.
#include "app/script.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/base/app.h"
#include "platform/base/log.h"
#include "platform/headless/headless.h"
#include "platform/sdl/front_end_base.h"
#include "probe.h"
#include "support/test_support.h"

namespace ff {
namespace {

TEST(ScriptFormat, ABadLineIsAnErrorNamingFileAndLine) {
    // The three key commands share this tail, so each expected message is just the command's name
    // put in front of it.
    const std::string keys =
        " needs a key: Left, Right, Up, Down, Tab, Shift, Enter, Space, Escape or Backspace";
    struct Case {
        const char* text;
        std::string error;
    } cases[] = {
        {"wait 1\njump 3 4\n", "play.txt:2: unknown command 'jump'"},
        {"# comment\n\nwait\n", "play.txt:3: wait needs seconds, e.g. 'wait 1.5'"},
        {"wait -1", "play.txt:1: wait needs seconds, e.g. 'wait 1.5'"},
        {"wait 1s", "play.txt:1: wait needs seconds, e.g. 'wait 1.5'"},
        {"press", "play.txt:1: press needs X Y or a node path"},
        {"tap", "play.txt:1: tap needs X Y or a node path"},
        {"release now", "play.txt:1: release takes nothing after it"},
        {"Press 1 2", "play.txt:1: unknown command 'Press'"},
        {"key", "play.txt:1: key" + keys},
        {"keydown enter", "play.txt:1: keydown" + keys},
        {"keyup Enter Space", "play.txt:1: keyup" + keys},
    };
    for (const Case& c : cases) {
        // A fresh string per case, so a message left by an earlier case can't satisfy a later one.
        std::string error;
        EXPECT_FALSE(Script::parse(c.text, "play.txt", error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    // One good script covers every command along with the awkward spellings: leading blanks, a
    // tab, CRLF line ends, and a node path with spaces in its names.
    EXPECT_TRUE(
        Script::parse("  # indented comment\r\n\twait 0.5\r\npress 1 2\nmove My Node/Child Two\n"
                      "release\ntap 3 4\nkey Tab\nkeydown Shift\nkeyup Shift\nback\nquit\n",
                      "play.txt", error))
        << error;
    // A file that can't be read is reported through the same string, but with the path alone and
    // no line number.
    EXPECT_FALSE(Script::load("no/such/script.txt", error));
    EXPECT_EQ(error, "cannot read the script no/such/script.txt");
}

TEST(ScriptFormat, TheKeysScriptsPressNothingButKeys) {
    struct Case {
        const char* script;
        bool oneKey;  // Space alone
    } cases[] = {{"cleaning-keys.script", false},   {"cleaning-switch.script", true},
                 {"decoration-keys.script", false}, {"doctor-1-keys.script", false},
                 {"doctor-2-keys.script", false},   {"doctor-3-keys.script", false},
                 {"doctor-4-keys.script", false},   {"doctor-5-keys.script", false}};
    for (const Case& c : cases) {
        std::ifstream in(std::string(FF_SOURCE_DIR) + "/tests/scripts/" + c.script);
        // Without this stop, an unreadable file would yield no lines and the loop below would pass
        // having checked nothing.
        ASSERT_TRUE(in) << c.script;
        for (std::string line; std::getline(in, line);) {
            // With no space in the line, find gives npos and the whole line is the command: "quit"
            // stays "quit", while "key Space" gives "key".
            const std::string command = line.substr(0, line.find(' '));
            // The one-key script is held to the exact line "key Space". The others may use key,
            // keydown and keyup, which all share the prefix.
            const bool key = c.oneKey ? line == "key Space" : command.starts_with("key");
            EXPECT_TRUE(command.empty() || command == "#" || command == "wait" ||
                        command == "quit" || key)
                << c.script << ": " << line;
        }
    }
}

class ScriptPlay : public ::testing::Test {
  protected:
    void SetUp() override {
        test::registerProbe();
        ASSERT_TRUE(game.load("ScriptTest"));
        game.engine().setFrontEnd(&frontEnd);
    }
    // frontEnd is declared after game and so is destroyed before it. Detaching it here keeps the
    // engine from holding a pointer to a front end that is gone.
    void TearDown() override { game.engine().setFrontEnd(nullptr); }

    // The ASSERT leaves only this helper, not the calling test. After a parse error the test goes
    // on with the script it had before and no new input hook.
    void play(const std::string& text) {
        std::string error;
        auto parsed = Script::parse(text, "t", error);
        ASSERT_TRUE(parsed) << error;
        script = std::move(*parsed);
        // The hook reads the member on each call, so the script keeps its place from frame to
        // frame and the test can ask it for finished() and failures() afterwards.
        frontEnd.setInputHook([this](Engine& e) { script.apply(e); });
    }
    // Runs a frame and notes what the game saw in it.
    void frame() {
        game.frames(1);
        const InputState& in = game.engine().input();
        // The order of the checks matters: wentDown comes before held, so the first frame of a
        // press reads "down" and only the later ones "held". A cancel is appended, so one without
        // a press reads "-+cancel".
        seen.push_back(std::string(in.wentDown ? "down"
                                   : in.wentUp ? "up"
                                   : in.held   ? "held"
                                               : "-") +
                       (in.cancelThisFrame ? "+cancel" : ""));
    }

    // Declared before game, which is built from its path and must be destroyed first.
    test::TempDir dir;
    Headless game{dir.path(), 1, test::assetRoots("app/fixtures")};
    sdl::FrontEndBase frontEnd;
    // Parsing an empty text gives the member a value before play() is called. The temporary string
    // lives until the end of this expression, long enough to serve as the error output.
    Script script = *Script::parse("", "t", *std::make_unique<std::string>());
    std::vector<std::string> seen;
};

TEST_F(ScriptPlay, EachInputCommandTakesAFrameAndWaitsCountFromTheCommandBefore) {
    // Frames of 1/60 s: the release is due 0.05 s (3 frames) after the press.
    play("press 100 200\nwait 0.05\nrelease\ntap 10 10\nback\n");
    // Frame 1 presses and frame 4 releases. The tap takes frames 5 and 6, back takes frame 7, and
    // two idle frames show that nothing follows.
    for (int i = 0; i < 9; ++i) frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "held", "held", "up", "down", "up",
                                              "-+cancel", "-", "-"}));
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(game.engine().input().pointer, Vec2(10, 10));
}

TEST_F(ScriptPlay, KeysGoDownAndUpAFrameEach) {
    // Enter is down in frame 1 and up in frame 2, Shift goes down in frame 3, Tab is down in frame
    // 4 and up in frame 5 with Shift still held, Shift goes up in frame 6, and Escape cancels in
    // frame 7.
    play("key Enter\nkeydown Shift\nkey Tab\nkeyup Shift\nkey Escape\n");
    std::vector<std::string> keys;
    for (int i = 0; i < 9; ++i) {
        frame();
        const InputState& in = game.engine().input();
        // One letter per held key, "v" only in the frame where Tab goes down, and "!" for a
        // cancel.
        keys.push_back(std::string(in.keyHeld(Key::Enter) ? "E" : "") +
                       (in.keyHeld(Key::Shift) ? "S" : "") + (in.keyHeld(Key::Tab) ? "T" : "") +
                       (in.keyWentDown(Key::Tab) ? "v" : "") + (in.cancelThisFrame ? "!" : ""));
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"E", "", "S", "STv", "S", "", "!", "", ""}))
        << "Escape is the back key";
}

TEST_F(ScriptPlay, APathPressesTheNodesCentreAndAMissingOneIsReported) {
    play(
        "press Canvas/Panel/Play\nmove 960 540\nrelease\npress Canvas/Hidden\nmove "
        "Canvas/Nowhere\n");
    frame();
    EXPECT_EQ(game.engine().input().pointer,
              Headless::screenPointOf(*game.node("Canvas/Panel/Play")));
    // The same point worked out by hand, (580, 760), so the check above doesn't rest on the helper
    // alone.
    EXPECT_EQ(game.engine().input().pointer, Vec2(960 - 480 + 100, 540 + 270 - 50));
    frame();
    EXPECT_EQ(game.engine().input().pointer, Vec2(960, 540));
    Log::clear();
    // This frame releases; the next two leave time for both commands whose nodes can't be found.
    frame();
    frame();
    frame();
    // A missing node is counted and logged under its line in the script, and the script carries on
    // to the next command.
    EXPECT_EQ(script.failures(), 2);
    EXPECT_EQ(Log::texts(), (std::vector<std::string>{"Script line 4: no node Canvas/Hidden",
                                                      "Script line 5: no node Canvas/Nowhere"}));
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "held", "up", "-", "-"}))
        << "a failed press does not press";
}

TEST_F(ScriptPlay, PointsAreOnA1920By1080ScreenWhateverTheDrawnSize) {
    // 1280 x 720 is two thirds of 1920 x 1080, so the script's (960, 540) lands at (640, 360).
    Screen::setSize(1280, 720);
    play("press 960 540\n");
    frame();
    EXPECT_EQ(game.engine().input().pointer, Vec2(640, 360));
}

TEST_F(ScriptPlay, QuitEndsTheRun) {
    // 0.02 s is longer than one frame of 1/60 s and shorter than two, so quit is due in the second
    // frame and not in the first.
    play("wait 0.02\nquit\n");
    frame();
    EXPECT_FALSE(App::quitRequested());
    frame();
    EXPECT_TRUE(App::quitRequested());
}

}  // namespace
}  // namespace ff

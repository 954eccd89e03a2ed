// Whole runs of the game program, in process: exit codes, the screenshot,
// the log file, the pause notification before quitting, and a window on
// SDL's dummy video driver.
#include "app/run.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "core/save_data.h"
#include "platform/storage/storage.h"
#include "probe.h"
#include "support/test_support.h"

namespace ff {
namespace {

// Gives each test its own folder for data, logs, screenshots and the sprite cache. A test takes
// options(), changes what it is about and hands the result to runGame, then looks at the exit code
// and the files left behind.
class RunTest : public ::testing::Test {
  protected:
    // The probe's type has to be known before a run loads the scene that uses it.
    void SetUp() override { test::registerProbe(); }
    // A short run with a fixed seed, whose saves land in the temporary folder.
    Options options() const {
        Options o;
        o.headless = true;
        o.frames = 2;
        o.seed = 1;
        o.dataDir = dir.file("data");
        // Options holds a single assets folder, so just the first root is used.
        o.assets = test::assetRoots("app/fixtures").front();
        o.scene = "ScriptTest";
        return o;
    }
    // A file that cannot be opened gives an empty list.
    std::vector<std::string> logLines(const std::string& file) const {
        std::vector<std::string> lines;
        std::ifstream in(file);
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
    // Must stay above cache, whose initialiser calls dir.file(): members are constructed in the
    // order they are declared.
    test::TempDir dir;
    // Sprites rasterised by these runs are cached here, not in the user's cache.
    test::EnvGuard cache{"XDG_CACHE_HOME", dir.file("cache").c_str()};
};

TEST_F(RunTest, AHeadlessRunWritesTheScreenshotAndPausesBeforeItEnds) {
    Options o = options();
    o.screenshot = dir.file("out.png");
    o.logFile = dir.file("log.txt");
    EXPECT_EQ(runGame(o), 0);
    SDL_Surface* png = IMG_Load(o.screenshot.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 1920);
    EXPECT_EQ(png->h, 1080);
    SDL_FreeSurface(png);
    auto lines = logLines(o.logFile);
    ASSERT_FALSE(lines.empty());
    // The notification has to be the last thing logged, not merely present.
    EXPECT_EQ(lines.back(), "probe paused");
}

// Code 2 goes with a script, data folder or assets folder that cannot be used; code 1 with a
// scene, a script step or a screenshot that fails.
TEST_F(RunTest, FailuresHaveTheirExitCodes) {
    struct Case {
        const char* what;
        Options options;
        int code;
    };
    // The first line is valid, so the second one must be what gets the script refused.
    std::ofstream(dir.file("bad.txt")) << "wait 1\nfly away\n";
    // A well-formed script: its missing node shows only when the step is carried out, hence code 1
    // and not 2.
    std::ofstream(dir.file("lost.txt")) << "tap Canvas/NoSuchButton\n";
    // Each copy gets one change, so its exit code has a single cause.
    Options unknownScene = options(), badScript = options(), missingScript = options(),
            lostNode = options(), badShot = options(), fileAsData = options(),
            folderAsScript = options(), fileAsAssets = options();
    unknownScene.scene = "NoSuchScene";
    badScript.script = dir.file("bad.txt");
    missingScript.script = dir.file("missing.txt");
    lostNode.script = dir.file("lost.txt");
    badShot.screenshot = dir.file("no/such/dir/out.png");
    std::ofstream(dir.file("plain.txt")) << "a file\n";
    fileAsData.dataDir = dir.file("plain.txt");
    fileAsAssets.assets = dir.file("plain.txt");
    // Unlike the missing script, this path exists, so checking for existence alone would let it
    // through.
    folderAsScript.script = dir.path();
    for (const Case& c :
         {Case{"unknown scene", unknownScene, 1}, Case{"bad script line", badScript, 2},
          Case{"no script file", missingScript, 2}, Case{"script step found no node", lostNode, 1},
          Case{"screenshot not written", badShot, 1}, Case{"data folder is a file", fileAsData, 2},
          Case{"assets folder is a file", fileAsAssets, 2},
          Case{"script is a folder", folderAsScript, 2}})
        EXPECT_EQ(runGame(c.options), c.code) << c.what;
}

TEST_F(RunTest, AStartThatCannotLoadItsSceneSaysWhyInTheLogToo) {
    Options o = options();
    o.scene = "NoSuchScene";
    o.logFile = dir.file("log.txt");
    EXPECT_EQ(runGame(o), 1);
    EXPECT_EQ(logLines(o.logFile).back(),
              "cannot start: Scene not loaded: scenes/NoSuchScene.json: file not found");
}

// The splash would otherwise wait for a menu that never comes.
TEST_F(RunTest, ABrokenMenuSceneStopsTheGameNamingTheFile) {
    namespace fs = std::filesystem;
    // Merges the asset roots into one folder, since the options take only one. With skip_existing
    // the earlier root wins where two hold the same file.
    const std::string copy = dir.file("assets");
    for (const std::string& root : test::assetRoots())
        fs::copy(root, copy, fs::copy_options::recursive | fs::copy_options::skip_existing);
    // The file is still there but breaks off after 40 bytes, so it is found and then fails to
    // load.
    fs::resize_file(copy + "/scenes/MainScene.json", 40);
    Options o = options();
    o.assets = copy;
    o.scene.clear();
    // 1800 frames merely bound the run; the failed load is expected to end it sooner, through the
    // callback SplashScene gives to loadScene.
    o.frames = 60 * 30;  // well past the splash's five seconds
    o.logFile = dir.file("log.txt");
    EXPECT_EQ(runGame(o), 2);
    const std::string last = logLines(o.logFile).back();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the reason after the file name is left open.
    EXPECT_EQ(last.rfind("cannot go on: Scene not loaded: scenes/MainScene.json: ", 0), 0u) << last;
}

TEST_F(RunTest, AScriptedQuitEndsTheRunAfterThePauseNotification) {
    std::ofstream(dir.file("quit.txt")) << "tap Canvas/Panel/Play\nquit\n";
    Options o = options();
    o.frames = -1;  // only the script ends it
    o.script = dir.file("quit.txt");
    o.logFile = dir.file("log.txt");
    EXPECT_EQ(runGame(o), 0);
    // Exactly one line: the tap logs nothing, and quitting notifies once.
    EXPECT_EQ(logLines(o.logFile), std::vector<std::string>{"probe paused"});
}

// Below the limit a write fails like one to a full disk; the old save stays.
TEST_F(RunTest, AFileSizeLimitFailsTheSaveInsteadOfEndingTheGame) {
    Options o = options();
    o.assets.clear();  // the game's own scenes: the splash makes the saving state
    o.scene.clear();
    o.logFile = dir.file("log.txt");
    const std::string save = o.dataDir + "/SavkeFile.dat";
    SaveData earlier = firstRunSaveData();
    // Makes the old save differ from a first-run one, so a replaced file would show.
    earlier.coins = 123;
    const std::string old = encodeSaveData(earlier);
    ASSERT_TRUE(makeDataDir(o.dataDir));
    ASSERT_TRUE(writeFileAtomic(save, old));
    // Runs in the child process that EXPECT_EXIT starts. The hard limit is lowered too, and an
    // ordinary process cannot raise that again, so the test program itself must not call this.
    auto limitedRun = [&o] {
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = 64;  // bytes
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // Passes on the run's code without the test program's exit handlers.
        std::_Exit(runGame(o));
    };
    // Exceeding the limit raises SIGXFSZ, which by default kills the process; a normal exit with 0
    // shows that the game outlived it.
    EXPECT_EXIT(limitedRun(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(readFile(save), old);
    // The failed write must not leave its temporary file behind.
    EXPECT_FALSE(std::filesystem::exists(save + ".tmp"));
}

TEST_F(RunTest, AWindowedRunOnTheDummyDriverDrawsAndQuits) {
    Options o = options();
    o.headless = false;
    o.mute = true;
    o.windowWidth = 640;
    o.windowHeight = 360;
    o.frames = 3;
    o.screenshot = dir.file("window.png");
    o.frameTimes = dir.file("frames.txt");
    EXPECT_EQ(runGame(o), 0);
    EXPECT_TRUE(readFile(o.screenshot));
    const std::string times = readFile(o.frameTimes).value_or("");
    EXPECT_FALSE(times.empty()) << "each frame shown is written down";
    // The last line is complete, not cut off when the run ended.
    EXPECT_EQ(times.back(), '\n');
}

TEST_F(RunTest, WithNoDisplayAWindowedRunEndsWithCodeTwo) {
    // Takes the display away even when the suite runs on a desktop.
    test::EnvGuard noX("DISPLAY", nullptr), noWayland("WAYLAND_DISPLAY", nullptr);
    Options o = options();
    o.headless = false;
    o.mute = true;
    // A named display driver that finds none, and SDL's own choice, which
    // falls back to one that shows nothing.
    for (const char* asked : {"x11", static_cast<const char*>(nullptr)}) {
        // Made anew in each pass, so each run sees its own choice of driver.
        test::EnvGuard driver("SDL_VIDEODRIVER", asked);
        EXPECT_EQ(runGame(o), 2) << (asked ? asked : "SDL's choice");
    }
}

}  // namespace
}  // namespace ff

// The game state driven the way the game drives it: a headless run loads a
// scene holding the "GlobalVariables" node, lets frames pass, pauses and
// resumes, and a later run reads what the earlier one saved.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/global_variables.h"
#include "core/register.h"
#include "platform/base/log.h"
#include "platform/headless/headless.h"
#include "platform/storage/prefs.h"
#include "platform/storage/storage.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

using Ints = std::vector<int>;

// The path starts at FF_SOURCE_DIR, so the working directory doesn't matter. The fixture has to
// exist, because the optional is dereferenced without a check.
std::string saveFixture(const std::string& name) {
    return *readFile(std::string(FF_SOURCE_DIR) + "/tests/core/fixtures/save/" + name);
}

// An ofstream creates no folders, so the parent is made first. The temporary stream closes at the
// end of its statement, which puts the bytes on disk before a run starts. An existing file is
// replaced whole.
void writeBytes(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A missing file and an undecodable one both give nullopt, so a comparison with an expected record
// fails in either case.
std::optional<SaveData> savedAt(const std::string& path) {
    std::optional<std::string> bytes = readFile(path);
    std::string why;
    return bytes ? decodeSaveData(*bytes, why) : std::nullopt;
}

// Counts whole lines equal to `line`; logHas below searches inside lines instead, for messages
// whose reason in parentheses varies.
long countOf(std::string_view line) {
    auto texts = Log::texts();
    return std::count(texts.begin(), texts.end(), line);
}

bool logHas(std::string_view part) {
    for (const std::string& t : Log::texts())
        if (t.find(part) != std::string::npos) return true;
    return false;
}

// The statics as they are when the program starts, before any creation.
void resetStatics() {
    GlobalVariables::fishIndexes.clear();
    GlobalVariables::decoIndexes.clear();
    GlobalVariables::coins = 0;
    GlobalVariables::decoTutorialShown = false;
    // Cleared to 0 so that the 5 and 10 in expectState can only come from the run that has just
    // started.
    GlobalVariables::coinsRewardDoctor = 0;
    GlobalVariables::coinsRewardCleaning = 0;
    GlobalVariables::sceneToLoad.clear();
    GlobalVariables::sceneLoading = false;
}

struct State {
    Ints fish, deco;
    int coins;
    bool tutorial;
};

// The vectors are copied, so a snapshot keeps its values when resetStatics clears the originals.
State statics() {
    return {GlobalVariables::fishIndexes, GlobalVariables::decoIndexes, GlobalVariables::coins,
            GlobalVariables::decoTutorialShown};
}

// The two rewards are not part of State because they are expected to be the same after every
// start, whatever the save held.
void expectState(const State& want) {
    EXPECT_EQ(GlobalVariables::fishIndexes, want.fish);
    EXPECT_EQ(GlobalVariables::decoIndexes, want.deco);
    EXPECT_EQ(GlobalVariables::coins, want.coins);
    EXPECT_EQ(GlobalVariables::decoTutorialShown, want.tutorial);
    EXPECT_EQ(GlobalVariables::coinsRewardDoctor, 5);
    EXPECT_EQ(GlobalVariables::coinsRewardCleaning, 10);
}

// Twenty fish slots at 0, five decoration slots at -1 and 50 coins: the state expected when there
// is no save or it can't be used.
const State kDefaults{Ints(20, 0), Ints(5, -1), 50, false};

// Stands in for GlobalVariables::writeFile: reports failure and leaves the disk untouched.
bool failingWrite(const std::string&, std::string_view) {
    return false;
}

class GameState : public ::testing::Test {
  protected:
    void SetUp() override { registerCoreTypes(); }
    void TearDown() override {
        game.reset();
        // The write hook and the log switch are static and outlive the fixture, so a test that
        // changed them would otherwise affect the next one.
        GlobalVariables::writeFile = writeFileAtomic;
        Log::setEnabled(true);
    }

    // A new run of the game: fresh statics, the first scene, one frame.
    void start() {
        // The old run goes before the statics are cleared, so nothing it does while being
        // destroyed can alter the fresh values. Clearing the log before the new run is built
        // leaves only that run's lines in it.
        game.reset();
        resetStatics();
        Log::clear();
        // Each start within a test uses the same dataDir, which is how a later run finds what an
        // earlier one saved.
        game = std::make_unique<Headless>(dataDir, 1, assetRoots("core/fixtures"));
        ASSERT_TRUE(game->load("CoreSplash"));
        game->frames(1);
    }
    GlobalVariables& state() { return *game->node("GlobalVariables")->get<GlobalVariables>(); }

    // Declaration order matters: dataDir is built from dir and savePath from dataDir, and game,
    // declared last, is destroyed before the temporary folder is.
    TempDir dir;
    const std::string dataDir = dir.path() + "/data";
    const std::string savePath = dataDir + "/SavkeFile.dat";
    std::unique_ptr<Headless> game;
};

TEST_F(GameState, AFirstRunStartsFromTheDefaults) {
    start();
    expectState(kDefaults);
    // The whole log is compared, so an extra line or another order fails too.
    EXPECT_EQ(Log::texts(), (std::vector<std::string>{"SavkeFile doesn't exist!", "GameLoaded"}));
    EXPECT_FALSE(std::filesystem::exists(savePath));  // the first save makes it
}

TEST_F(GameState, LoadingLogsWhereFromAndWhat) {
    writeBytes(savePath, saveFixture("typical.dat"));
    start();
    EXPECT_EQ(Log::texts(),
              (std::vector<std::string>{"Loading variables... " + dataDir, "coins 123",
                                        "decoTutorialShown True", "GameLoaded"}));
}

TEST_F(GameState, ReadableFilesLoadAndOddArraysAreFitted) {
    // Longer than the 20 and 5 slots, and filled with 1 and 2 so that the cut arrays can't be
    // mistaken for the defaults 0 and -1.
    Ints fish25(25, 1), deco7(7, 2);
    struct Case {
        const char* name;
        std::string bytes;
        State want;
    } cases[] = {
        {"typical",
         saveFixture("typical.dat"),
         {{1, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
          {-1, 5, -1, -1, 17},
          123,
          true}},
        {"a balance of 0 stays 0",
         saveFixture("zero-coins.dat"),
         {Ints(20, 0), Ints(5, -1), 0, false}},
        {"null arrays keep the defaults",
         saveFixture("null-arrays.dat"),
         {Ints(20, 0), Ints(5, -1), 77, true}},
        {"short arrays are padded",
         saveFixture("short-arrays.dat"),
         {{4, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
          {2, -1, -1, -1, -1},
          9,
          false}},
        {"a negative balance reads as 0",
         encodeSaveData({Ints(20, 0), Ints(5, -1), -7, true}),
         {Ints(20, 0), Ints(5, -1), 0, true}},
        {"long arrays are cut",
         encodeSaveData({fish25, deco7, 8, true}),
         {Ints(20, 1), Ints(5, 2), 8, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(savePath, c.bytes);
        start();
        expectState(c.want);
        // The logged balance is the fitted one: a stored -7 is expected as "coins 0".
        EXPECT_TRUE(Log::contains("coins " + std::to_string(c.want.coins)));
        EXPECT_TRUE(Log::contains(std::string("decoTutorialShown ") +
                                  (c.want.tutorial ? "True" : "False")));
        // The record keeps what the file held; only the statics are fitted.
        EXPECT_EQ(state().data, savedAt(savePath));
    }
}

TEST_F(GameState, UnreadableFilesAreKeptAsideAndTheDefaultsStand) {
    // The last case is a valid save followed by kMaxSaveFileBytes zero bytes. Trailing bytes alone
    // don't spoil a save, as a later test shows, so it is the size that gets it refused.
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"truncated", saveFixture("truncated.dat")},
        {"another root class", saveFixture("other-root.dat")},
        {"empty", ""},
        {"not a save at all", "coins=500\n"},
        {"far too large",
         saveFixture("typical.dat") + std::string(GlobalVariables::kMaxSaveFileBytes, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's .bad file as well; with it in place, this case's file would
        // be kept as .bad2.
        std::filesystem::remove_all(dataDir);
        writeBytes(savePath, c.bytes);
        start();
        expectState(kDefaults);
        EXPECT_FALSE(std::filesystem::exists(savePath));
        // Comparing the optional tells an empty kept file from a missing one, which matters for
        // the "empty" case.
        EXPECT_EQ(readFile(savePath + ".bad"), c.bytes);
        EXPECT_TRUE(logHas("SavkeFile.dat cannot be read ("));
        EXPECT_TRUE(logHas("kept as SavkeFile.dat.bad, starting from the defaults"));
        EXPECT_EQ(Log::texts().back(), "GameLoaded");

        game->pause(true);  // the next save starts afresh beside the kept file
        EXPECT_EQ(savedAt(savePath), firstRunSaveData());
        EXPECT_EQ(readFile(savePath + ".bad"), c.bytes);
    }
}

// Not damaged, only out of reach: the file stays as it is, even after saves.
TEST_F(GameState, ASaveThatCannotBeOpenedIsLeftInPlaceAndNotOverwritten) {
    struct Case {
        const char* name;
        std::function<void()> block;    // makes the save unopenable
        std::function<void()> unblock;  // lets the test look at it again
        bool needsNonRoot;              // root reads whatever the permissions say
    } cases[] = {
        {"no read permission",
         [&] {
             writeBytes(savePath, saveFixture("typical.dat"));
             std::filesystem::permissions(savePath, std::filesystem::perms::none);
         },
         [&] { std::filesystem::permissions(savePath, std::filesystem::perms::owner_all); }, true},
        {"a folder in its place",
         [&] {
             std::filesystem::create_directories(savePath);
             writeBytes(savePath + "/inside", "kept");
         },
         [] {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsNonRoot && ::geteuid() == 0) continue;
        std::filesystem::remove_all(dataDir);
        // The obstacle has to be in place before start(), since the save is read while the run
        // starts.
        c.block();
        start();
        expectState(kDefaults);
        EXPECT_TRUE(logHas("SavkeFile.dat cannot be opened ("));
        EXPECT_FALSE(std::filesystem::exists(savePath + ".bad"));

        // Differs from the 123 coins in typical.dat, so a save that got through would change the
        // file.
        GlobalVariables::coins = 75;
        game->pause(true);
        EXPECT_TRUE(logHas("Not saving: SavkeFile.dat could not be opened"));
        // Without read permission the test could not compare the contents either, so access comes
        // back only after the pause has tried to save.
        c.unblock();
        EXPECT_FALSE(std::filesystem::exists(savePath + ".bad"));
        if (c.needsNonRoot)
            EXPECT_EQ(readFile(savePath), saveFixture("typical.dat"));
        else
            EXPECT_EQ(readFile(savePath + "/inside"), "kept");
    }
}

TEST_F(GameState, AnotherDamagedFileDoesNotReplaceOneKeptBefore) {
    writeBytes(savePath + ".bad", "first");
    writeBytes(savePath, "second");
    start();
    // A taken name moves the new file on to the next one: "first" stays in .bad and "second" goes
    // to .bad2.
    EXPECT_EQ(readFile(savePath + ".bad"), "first");
    EXPECT_EQ(readFile(savePath + ".bad2"), "second");
    EXPECT_TRUE(logHas("kept as SavkeFile.dat.bad2"));
}

TEST_F(GameState, PausingAndResumingEachSave) {
    start();
    Log::clear();
    GlobalVariables::coins = 60;
    game->pause(true);
    // The exact list also fixes the order: the path is logged before the closing
    // "ApplicationPaused".
    EXPECT_EQ(Log::texts(), (std::vector<std::string>{"Saving variables...",
                                                      "Data path: " + dataDir + "/SavkeFile.dat",
                                                      "ApplicationPaused"}));
    EXPECT_EQ(savedAt(savePath)->coins, 60);

    GlobalVariables::coins = 61;
    game->pause(false);
    EXPECT_EQ(savedAt(savePath)->coins, 61);
    // Resuming logs the same "ApplicationPaused" line as pausing, and the log was last cleared
    // before both, hence 2.
    EXPECT_EQ(countOf("ApplicationPaused"), 2);
}

TEST_F(GameState, ASaveRestoresTheFourValuesInTheNextRun) {
    start();
    // The first and last slots are set, so a shift or a lost end would show.
    GlobalVariables::fishIndexes[0] = 3;
    GlobalVariables::fishIndexes[19] = 12;
    GlobalVariables::decoIndexes = {0, 3, -1, 2, 1};
    // The largest 32-bit signed value, to show that the balance keeps its full range through the
    // file.
    GlobalVariables::coins = 2147483647;
    GlobalVariables::decoTutorialShown = true;
    const State before = statics();
    game->pause(true);

    // start() resets the statics, so the values compared next must have come from the file.
    start();
    expectState(before);
    EXPECT_EQ(GlobalVariables::fishIndexes.size(), 20u);
    EXPECT_EQ(GlobalVariables::decoIndexes.size(), 5u);
}

TEST_F(GameState, SavingOverALongerFileLeavesNoStaleBytes) {
    // An old in-place save may have left bytes after the end record.
    writeBytes(savePath, saveFixture("typical.dat") + std::string(64, 'x'));
    start();
    GlobalVariables::coins = 5;
    game->pause(true);
    std::string bytes = *readFile(savePath);
    EXPECT_EQ(bytes, encodeSaveData(state().data));
    // The file stops at this byte, with none of the 64 x's left behind it.
    EXPECT_EQ(bytes.back(), '\x0B');
    EXPECT_FALSE(std::filesystem::exists(savePath + ".tmp"));
}

TEST_F(GameState, AFailedWriteLeavesThePreviousSaveIntactAndReadable) {
    const std::string previous = saveFixture("typical.dat");
    writeBytes(savePath, previous);
    start();
    // Swapped in only after the start, and put back before the second one, so just the save on
    // pause fails.
    GlobalVariables::writeFile = failingWrite;
    GlobalVariables::coins = 999;
    Log::clear();
    game->pause(true);
    EXPECT_EQ(readFile(savePath), previous);
    EXPECT_TRUE(Log::contains("Could not write SavkeFile.dat; the previous save is kept"));
    // The path line belongs to a successful write, while "ApplicationPaused" follows either way.
    EXPECT_FALSE(logHas("Data path: "));
    EXPECT_TRUE(Log::contains("ApplicationPaused"));

    GlobalVariables::writeFile = writeFileAtomic;
    start();
    // The unsaved 999 is gone with the run; 123 is the balance in the untouched typical.dat.
    EXPECT_EQ(GlobalVariables::coins, 123);
}

TEST_F(GameState, SurvivesSceneLoadsWithoutLoadingAgain) {
    start();
    GlobalVariables::coins = 70;
    ASSERT_TRUE(game->load("CoreNext"));
    game->frames(1);
    ASSERT_NE(game->node("GlobalVariables"), nullptr);
    // The 70 was never saved, so loading again on the scene change would have put the default 50
    // back.
    EXPECT_EQ(GlobalVariables::coins, 70);
    EXPECT_EQ(countOf("GameLoaded"), 1);
    // The node carried over into the new scene must still receive the pause and save.
    game->pause(true);
    EXPECT_EQ(savedAt(savePath)->coins, 70);
}

TEST_F(GameState, SavingFlushesThePreferences) {
    start();
    Prefs::setInt("appStartedNumber", 3);
    game->pause(true);
    // A separate PrefsState reads the file itself, so a value held only in the running game's
    // memory would not pass.
    PrefsState onDisk;
    onDisk.file = dataDir + "/prefs.json";
    onDisk.load();
    // Must come before the lookup below, because operator[] would insert an entry for a missing
    // key.
    ASSERT_TRUE(onDisk.values.count("appStartedNumber"));
    EXPECT_EQ(std::get<int>(onDisk.values["appStartedNumber"]), 3);
}

TEST_F(GameState, DisableLogWritesItsLastLineAndSilencesTheRest) {
    start();
    ASSERT_TRUE(state().call("DisableLog"));
    EXPECT_EQ(Log::texts().back(), "Disabling log in 3.. 2.. 1..");
    // Pausing normally logs several lines, so an unchanged count after it shows that the log is
    // silent.
    const auto lines = Log::texts().size();
    GlobalVariables::coins = 44;
    game->pause(true);
    EXPECT_EQ(Log::texts().size(), lines);
    EXPECT_EQ(savedAt(savePath)->coins, 44);  // saving itself goes on
}

}  // namespace
}  // namespace ff::test

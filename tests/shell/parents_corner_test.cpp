// The parents' corner: reached from the main menu's small button through the
// gate; the levels, the language and the free-coins card apply at once and
// are kept for the next start.
#include <filesystem>
#include <fstream>

#include "core/catalog.h"
#include "core/collection.h"
#include "core/global_variables.h"
#include "platform/storage/storage.h"
#include "shell/corner_test.h"
#include "shell/progress_file.h"

namespace ff::test {
namespace {

// Drives the parents' corner by tapping its controls and checks the outcome on the label, in the
// running game, and after a further startIn. The settings tests overwrite the live values before
// that start, so what comes back can only be what was kept. The Progress tests first build a known
// state, then send it through save, load and start over. They share expectThePlayedProgress, which
// compares coins, fish, decorations, owned items and the coin label with that state.
TEST_F(Corner, TheLevelsApplyAtOnceAndAreKept) {
    openCorner();
    EXPECT_EQ(shown(kBody + "Music/Value"), "100 %");
    ASSERT_TRUE(h->tap(kBody + "Music/Down"));
    ASSERT_TRUE(h->tap(kBody + "Music/Down"));
    EXPECT_EQ(shown(kBody + "Music/Value"), "50 %");
    EXPECT_FLOAT_EQ(sound().source("MenuMusic")->gain, 0.5f);
    EXPECT_FLOAT_EQ(sound().source("ButtonClick")->gain, 1.0f) << "the effects keep theirs";

    // Taken while the effects are still at 100 %, as the reference for the quarter volume expected
    // below.
    const float full = clickVolume();
    // A tap takes off 25, so four reach 0; the fifth must still be accepted as a tap and leave the
    // level at 0.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(h->tap(kBody + "Effects/Down"));
    EXPECT_EQ(shown(kBody + "Effects/Value"), "0 %") << "no lower than silence";
    ASSERT_TRUE(h->tap(kBody + "Effects/Up"));
    EXPECT_EQ(shown(kBody + "Effects/Value"), "25 %");
    EXPECT_EQ(clickVolume(), 0.0f) << "its own click came before it";
    // This tap does two jobs: it makes the first click at 25 %, and it raises the music from 50 to
    // 75, the value expected after the restart.
    ASSERT_TRUE(h->tap(kBody + "Music/Up"));
    EXPECT_NEAR(clickVolume(), full * 0.25f, 1e-4f) << "the very next click is quieter";

    // Both levels are overwritten in memory, so the 75 and 25 below must come from what was
    // stored.
    SoundManager::musicVolume = SoundManager::effectsVolume = 100;
    startIn("MainScene");
    EXPECT_EQ(SoundManager::musicVolume, 75);
    EXPECT_EQ(SoundManager::effectsVolume, 25);
    EXPECT_FLOAT_EQ(sound().source("MenuMusic")->gain, 0.75f);
}

TEST_F(Corner, TheLanguageAppliesAtOnceAndIsKeptUnlessTheCommandLineChoseOne) {
    openCorner();
    EXPECT_EQ(shown(kBody + "Language/Value/Text"), "Like the computer");
    ASSERT_TRUE(h->tap(kBody + "Language/Value"));
    EXPECT_EQ(shown(kBody + "Language/Value/Text"), "English");
    ASSERT_TRUE(h->tap(kBody + "Language/Value"));
    EXPECT_EQ(shown(kBody + "Language/Value/Text"), "Deutsch");
    EXPECT_EQ(shown("Canvas/PrivacyPolicyButton"), "Datenschutz") << "at once";

    // English is put in force first; the German label after the start then proves that the kept
    // choice was applied over it.
    chooseLanguage(ParentsCorner::localeDir, "en");
    startIn("MainScene");
    EXPECT_EQ(shown("Canvas/PrivacyPolicyButton"), "Datenschutz") << "kept";

    chooseLanguage(ParentsCorner::localeDir, "fr");
    // The kept choice is still Deutsch here, so the French label shows that this flag makes the
    // start leave the language alone.
    ParentsCorner::languageFixed = true;  // --lang fr
    startIn("MainScene");
    EXPECT_EQ(shown("Canvas/PrivacyPolicyButton"), "Confidentialité");
}

TEST_F(Corner, TheFreeCoinsCardGoesAtOnceAndStaysAwayInEveryScene) {
    openCorner();
    // The card has to be visible first, or its absence after the tap would prove nothing.
    ASSERT_TRUE(nodeAt("Canvas/FreeCoinsButton")->activeSelf());
    ASSERT_TRUE(h->tap(kBody + "FreeCoins/Value"));
    EXPECT_EQ(shown(kBody + "FreeCoins/Value/Text"), "Off");
    EXPECT_FALSE(nodeAt("Canvas/FreeCoinsButton")->activeSelf());
    for (const char* scene : {"MainScene", "AquariumCleaning", "AquariumDecoration"}) {
        SCOPED_TRACE(scene);
        startIn(scene);
        EXPECT_FALSE(nodeAt("Canvas/FreeCoinsButton")->activeSelf());
    }
}

// Keeping progress: a file in the documents folder, read back on another
// computer (a fresh data folder), and a start over that keeps a copy.
class Progress : public Corner {
  protected:
    // The values are set after the start, then stored in two steps: the owned items go to their
    // own file, the rest through saveNow. A failed assertion in here keeps the test body from
    // running.
    void SetUp() override {
        Corner::SetUp();
        startIn("MainScene");
        GlobalVariables::coins = 123;
        GlobalVariables::fishIndexes[3] = 2;
        GlobalVariables::decoIndexes[1] = 4;
        Collection::record(ItemKind::Fish, Catalog::current().fish.at(12).name);
        Collection::record(ItemKind::Decoration, Catalog::current().decorations.at(9).name);
        ASSERT_TRUE(
            Storage::writeAtomic(Collection::kFileName, encodeOwnedItems(Collection::items())));
        // Copied before any test changes the collection; expectThePlayedProgress compares against
        // this copy.
        played = Collection::items();
        GlobalVariables::saveNow();
    }
    // A failed assertion leaves just this helper, and the calling test carries on with its next
    // line.
    void tapInCorner(const std::string& button) {
        ASSERT_TRUE(h->tap(kBody + "Progress/" + button));
    }
    std::string status() const { return shown(kBody + "Status"); }
    // Checks memory and screen together, so a scene with the coin counter must be loaded. No frame
    // is run first: the label has to be up to date already.
    void expectThePlayedProgress() const {
        EXPECT_EQ(GlobalVariables::coins, 123);
        EXPECT_EQ(GlobalVariables::fishIndexes[3], 2);
        EXPECT_EQ(GlobalVariables::decoIndexes[1], 4);
        EXPECT_EQ(Collection::items(), played);
        EXPECT_EQ(shown("Canvas/Coins/Text"), "123");
    }
    // Ends the running game before deleting its files. The documents folder is left alone, so a
    // saved progress file survives; a file that does not exist is no error for remove.
    void forgetEverything() {
        h.reset();
        for (const char* f : {"SavkeFile.dat", "OwnedItems.json", "prefs.json"})
            std::filesystem::remove(dir.file(f));
    }
    TempDir documents;
    // Must stay below documents: members are initialised in the order they are declared, and this
    // one needs the folder's path.
    EnvGuard documentsDir{"XDG_DOCUMENTS_DIR", documents.path().c_str()};
    OwnedItems played;
};

TEST_F(Progress, ASavedFileLoadsBackOnAFreshDataFolder) {
    openCorner();
    tapInCorner("Save");
    const std::string file = documents.file(ProgressFile::kFileName);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_NE(status().find(file), std::string::npos) << "the parent sees where: " << status();

    forgetEverything();
    openCorner();
    // The 50 coins of a fresh start show that the 123 are really gone before Load brings them
    // back.
    EXPECT_EQ(GlobalVariables::coins, 50);
    EXPECT_EQ(Collection::items().fish, OwnedList{});
    tapInCorner("Load");
    expectThePlayedProgress();

    startIn("MainScene");  // and it is the game's own progress from now on
    expectThePlayedProgress();
}

TEST_F(Progress, AFileOfAnotherKindChangesNothing) {
    const std::string file = documents.file(ProgressFile::kFileName);
    // Three ways to be wrong: an empty file, another game's name, and the right name and version
    // around contents that cannot be used. The last one must be refused without taking over a part
    // of it.
    for (const char* bytes : {"", "{\"game\": \"something else\", \"version\": 1}",
                              "{\"game\": \"Fin Friends progress\", \"version\": 1, "
                              "\"save\": [1, 2, 3], \"owned\": {}}"}) {
        SCOPED_TRACE(bytes);
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before Load reads it.
        std::ofstream(file) << bytes;
        openCorner();
        tapInCorner("Load");
        EXPECT_NE(status().find("not a progress file"), std::string::npos) << status();
        expectThePlayedProgress();
    }
}

TEST_F(Progress, StartOverAsksTwiceAndKeepsACopyOfTheOldProgress) {
    openCorner();
    // The first tap merely changes the button's words; the progress is checked to be untouched
    // before the second.
    tapInCorner("StartOver");
    EXPECT_EQ(shown(kBody + "Progress/StartOver/Text"), "Tap again to start over");
    expectThePlayedProgress();

    tapInCorner("StartOver");
    EXPECT_EQ(GlobalVariables::coins, 50);
    EXPECT_EQ(Collection::items().fish, OwnedList{});
    EXPECT_EQ(shown("Canvas/Coins/Text"), "50");
    EXPECT_EQ(shown(kBody + "Progress/StartOver/Text"), "Start over");

    std::string why;
    const auto copy = readFile(dir.file(ProgressFile::kStartOverCopy));
    ASSERT_TRUE(copy);
    // The copy goes straight into the import, which shows it has the same format as a file made by
    // Save.
    ASSERT_TRUE(ProgressFile::importProgress(*copy, why)) << why;
    expectThePlayedProgress();
}

}  // namespace
}  // namespace ff::test

// fin-friends-check-assets on copies of the shipped assets with one fault
// each: a node only the code looks up renamed, a picture or sound name that
// does not exist, a value of the wrong type, and a catalog that the
// decoration scene disagrees with.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/test_support.h"

namespace ff::test {
namespace {

// A file that cannot be opened gives an empty string; the callers notice because their search for
// the text to replace then fails.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The checker's output on the tree's assets with `overlay` searched first.
std::string checkWith(const TempDir& overlay) {
    // The single quotes keep a build path with spaces in one piece when the shell reads the
    // command.
    const std::string tool = std::string("'") + FF_BINARY_DIR + "/bin/fin-friends-check-assets'";
    // Error output is merged into the text, and the echo adds the checker's exit code as the last
    // line, so a single string carries all that the tests compare. The overlay needs to hold only
    // the changed file.
    return commandOutput(tool + " --assets '" + overlay.path() + "' 2>&1; echo \"exit $?\"");
}

// Gives the embedded transition a name of its own. The scene stays valid JSON, and what breaks is
// the path by which MenuManager looks the node up. The whole output is compared, so this one edit
// must give exactly one problem.
TEST(CheckAssets, ARenamedNodeTheCodeLooksUpFailsTheCheckNamingTheFileAndTheNode) {
    TempDir dir;
    std::string scene = readFile(std::string(FF_SOURCE_DIR) + "/assets/scenes/MainScene.json");
    const std::string curtain = R"({"template": "Transition"})";
    const std::size_t at = scene.find(curtain);
    // Stops here if the scene has changed, since replace() throws when given npos as its position.
    ASSERT_NE(at, std::string::npos) << "the main menu no longer embeds the transition";
    scene.replace(at, curtain.size(), R"({"template": "Transition", "name": "Curtain"})");
    // An ofstream creates no folders, so this one has to exist first.
    std::filesystem::create_directories(dir.file("scenes"));
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the checker reads it.
    std::ofstream(dir.file("scenes/MainScene.json")) << scene;

    EXPECT_EQ(checkWith(dir),
              "scenes/MainScene.json: node 'Canvas': MenuManager looks up "
              "'Canvas/TransitionScreenHolder/AnimationHolder' in the scene, which is not there\n"
              "1 problem(s) in the assets\n"
              "exit 1\n");
}

// One edit to one asset file, with the complaint it must cause.
struct Fault {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    const char* file;  // below assets/
    // Must match the file to the letter, spaces included; the first match is the one replaced.
    const char* from;  // replaced once
    const char* to;
    // Searched for as a part of the output, so it may leave out the start of the line, as
    // FlagAsText does.
    const char* line;  // a line of the output
};

// The edits leave the JSON well formed, so the checker gets past parsing: an entry put at the head
// of a list brings its own comma, and the Fanfare entry goes together with its comma. The file
// named in the complaint need not be the edited one: a misspelled sound in catalog.json is
// reported at the SoundManager node of scenes/Splash.json. Complaints with a number, such as
// "sounds 6", depend on the order of the catalog and change when entries move.
const Fault kFaults[] = {
    {"RenamedSprite", "scenes/MainScene.json", R"("sprite": "menu/mode_cleaning")",
     R"("sprite": "menu/mode_cleaner")",
     "scenes/MainScene.json: node 'Canvas/Modes/ModeCleaning': field 'sprite': "
     "art/menu/mode_cleaner.svg: missing"},
    {"MisspelledClip", "catalog.json", R"({"name": "MenuMusic")", R"({"name": "MenuMusik")",
     "scenes/Splash.json: node 'SoundManager': SoundManager: catalog.json's sound 'MenuMusik': "
     "no sound 'MenuMusik' (sounds/MenuMusik.wav)"},
    {"VolumeAsText", "catalog.json", R"("volume": 0.8)", R"("volume": "0.8")",
     "catalog.json: sounds 6 ('ButtonClick'): field 'volume' must be a number from 0 to 1"},
    {"NumberAsText", "templates/FishGoldfish.json", R"("movementSpeed": 90)",
     R"("movementSpeed": "90")",
     "templates/FishGoldfish.json: node 'templates/FishGoldfish.json:FishGoldfish': field "
     "'movementSpeed': expected a number"},
    {"FlagAsText", "templates/PlayCanvas.json", R"("rect": {"stretch": true})",
     R"("rect": {"stretch": "yes"})", "field 'rect': stretch must be true or false"},
    {"EntryWithoutButton", "catalog.json", R"(  "fish": [)",
     R"(  "fish": [{"name": "Koi", "template": "FishGoldfish", "picture": "fish/fish04_goldfish"},)",
     "scenes/AquariumDecoration.json: node 'Canvas/FishList/Viewport/Content': catalog.json "
     "lists fish 'Koi', which has no button here"},
    {"ButtonWithoutEntry", "scenes/AquariumDecoration.json", R"("item": "BlueTang")",
     R"("item": "BlueTung")",
     "scenes/AquariumDecoration.json: node 'Canvas/FishList/Viewport/Content/FishButton01': "
     "ShopItem names fish 'BlueTung', which catalog.json does not list"},
    {"PlaceWithoutHolder", "catalog.json", R"("PlaceHolder4"])", R"("PlaceHolder4", "Cave"])",
     "scenes/AquariumDecoration.json: node 'Canvas/MainFishTank/InsideTank/Sand': catalog.json's "
     "place 'Cave' has no place holder here"},
    {"DecorationWithoutPlace", "catalog.json", R"("place": "PlaceHolder4", "price": 60)",
     R"("place": "Cave", "price": 60)",
     "catalog.json: decorations 19 ('Column'): its place 'Cave' is not in 'places'"},
    {"MissingTemplate", "catalog.json", R"("template": "FishGoldfish")",
     R"("template": "FishGoldfisch")",
     "catalog.json: fish 'Goldfish': template 'FishGoldfisch' does not exist"},
    {"SoundWithoutRecipe", "catalog.json", R"(  "sounds": [)",
     R"(  "sounds": [{"name": "Bubbles"},)",
     "scenes/Splash.json: node 'SoundManager': SoundManager: catalog.json's sound 'Bubbles': "
     "no sound 'Bubbles' (sounds/Bubbles.wav)"},
    {"PlayedSoundNotListed", "catalog.json", R"({"name": "Fanfare", "volume": 0.9},)", "",
     "scenes/Splash.json: node 'SoundManager': SoundManager: the code plays sound 'Fanfare', "
     "which catalog.json does not list"},
};

// Adds nothing to the base; TEST_P needs a class that carries the row as its parameter.
class CheckAssetsFault : public ::testing::TestWithParam<Fault> {};

TEST_P(CheckAssetsFault, FailsNamingTheFile) {
    const Fault& f = GetParam();
    TempDir dir;
    std::string text = readFile(std::string(FF_SOURCE_DIR) + "/assets/" + f.file);
    const std::size_t at = text.find(f.from);
    ASSERT_NE(at, std::string::npos) << f.file << " no longer holds " << f.from;
    text.replace(at, std::string_view(f.from).size(), f.to);
    // Serves both depths: for templates/PlayCanvas.json it makes the templates folder, for
    // catalog.json the parent is the temporary folder itself and nothing is left to do.
    std::filesystem::create_directories(std::filesystem::path(dir.file(f.file)).parent_path());
    std::ofstream(dir.file(f.file)) << text;

    const std::string out = checkWith(dir);
    // The exit code and the one complaint are checked apart, so an edit may cause further lines as
    // well.
    EXPECT_TRUE(out.ends_with("exit 1\n")) << out;
    EXPECT_NE(out.find(f.line), std::string::npos) << out;
}

// Names each case after its row, as in Faults/CheckAssetsFault.FailsNamingTheFile/RenamedSprite,
// where the default would be a bare index.
INSTANTIATE_TEST_SUITE_P(Faults, CheckAssetsFault, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ff::test

// fin-friends-check-assets holds the doctor scene's patients, tools,
// targets, the tools' parts and states, faces and badges to each other: each
// broken copy of the scene or a patient's template is an error naming the
// file and the node.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/test_support.h"

namespace ff::test {
namespace {

// One way to damage the assets: the text to find in a file, what to put there, and a part of the
// message the checker must then print. The file comes last with a default, so a row names it only
// when it breaks a template and not the scene.
struct Break {
    const char* name;
    // Has to match the file to the letter, spaces and commas included.
    const char* from;  // text of the scene replaced
    const char* to;
    const char* problem;  // what the checker says
    const char* file = "scenes/AquariumDoctor.json";
};

// The edits keep the JSON well formed, so the error comes from comparing nodes and not from
// parsing. Rows that remove an entry take its trailing comma along: without the angelfish's face,
// the list of five becomes a valid list of four, hence "has 5 patients but 4".
const Break kBreaks[] = {
    {"ATargetThatIsNotThere", R"("Canvas/Injuries/ScrapesFront/Scrape0/Scrape",)",
     R"("Canvas/Injuries/ScrapesFront/Scrape9/Scrape",)", "Scrape9"},
    {"AFadeImageThatIsNotThere", R"("fadeoutImageName": "Hole",)",
     R"("fadeoutImageName": "Holes",)",
     "target 'Canvas/Injuries/HooksTop/Hook0/Hook' has no 'Holes'"},
    {"ARestingStateTheAnimatorLacks", R"("idleAnimationName": "CreamIdle")",
     R"("idleAnimationName": "CreamRest")",
     "node 'Canvas/InnerItems/Cream': HoldItemOverItem: its resting state 'CreamRest' is not in "
     "the animator of 'Canvas/InnerItems/Cream'"},
    {"AHeldStateTheAnimatorLacks", R"("idleAnimationName": "CreamIdle")",
     R"("idleAnimationName": "CreamIdle", "grabbedAnimationName": "CreamGrab")",
     "its held state 'CreamGrab' is not in the animator of 'Canvas/InnerItems/Cream'"},
    {"TwoTools", R"("/Canvas/InnerItems/Cream", "/Canvas/InnerItems/PlasterBox"])",
     R"("/Canvas/InnerItems/Cream"])",
     "node 'Canvas/Patients/Clownfish': Patient: has 2 tools, not 3",
     "templates/PatientClownfish.json"},
    {"AnInjuryWithoutAPlace", R"(["/Canvas/Injuries/Throat", "/Canvas/Injuries/Forehead"])",
     R"(["/Canvas/Injuries/Throat", "/Canvas/Injuries/Forehead", "/Canvas/TopLimit"])",
     "Patient: injury 'Canvas/TopLimit' has no place", "templates/PatientGoldfish.json"},
    {"AToolOnAnotherPatient",
     R"(["/Canvas/InnerItems/Thermometer", "/Canvas/InnerItems/Spray", "/Canvas/InnerItems/ThroatLight"])",
     R"(["/Canvas/InnerItems/Thermometer", "/Canvas/InnerItems/Spray", "/Canvas/InnerItems/Dryer"])",
     "Patient: tool 'Canvas/InnerItems/Dryer' aims at", "templates/PatientGoldfish.json"},
    {"AHoldToolWithoutItsDoneMark",
     R"({"template": "DoctorDoneMark", "name": "LaserDone", "rect": {"pos": [-140, -290]}},)", "",
     "node 'Canvas/InnerItems/Laser': HoldItemOverItem: names no done mark, and no node above "
     "it has 'DoneMarks/LaserDone'"},
    {"AKitToolWithoutItsDoneMark",
     R"({"template": "DoctorDoneMark", "name": "KitDropsDone", "rect": {"pos": [80, -100], "size": [80, 80]}},)",
     "",
     "node 'Canvas/Panels/KitPanel/AnimationHolder/Board/Group/KitDrops': HoldItemOverItem: "
     "names no done mark",
     "templates/DoctorKitBoard.json"},
    {"ATapToolWithoutItsDoneMark",
     R"({"template": "DoctorDoneMark", "name": "HammerDone", "rect": {"pos": [-140, -290]}},)", "",
     "node 'Canvas/InnerItems/Hammer': TapingItem: names no done mark"},
    {"APatientWithoutItsFace", R"("fish/fish05_angelfish",)", "",
     "node 'LevelManager': LevelManager: has 5 patients but 4 in 'patientFaces'"},
    {"APatientWithoutItsBadge", R"("Canvas/CharacterSelect/List/Content/Angelfish/Treated",)", "",
     "LevelManager: has 5 patients but 4 in 'treatedBadges'"},
};

class DoctorCheckAssets : public ::testing::TestWithParam<Break> {};

// Damages one file in a temporary directory, runs the real checker on that directory and looks for
// the expected words in its output.
TEST_P(DoctorCheckAssets, ABrokenPatientIsAnErrorNamingFileAndNode) {
    const Break& b = GetParam();
    // A file that cannot be opened gives an empty text, which then fails the search below.
    std::ifstream in(std::string(FF_SOURCE_DIR) + "/assets/" + b.file);
    std::stringstream text;
    text << in.rdbuf();
    std::string scene = text.str();
    const std::size_t at = scene.find(b.from);
    // Stops a row whose text is no longer in the file; otherwise replace would be given npos as
    // its position and throw.
    ASSERT_NE(at, std::string::npos) << b.file << " changed: " << b.from;
    // Changes the first match alone, so the text in a row should be long enough to hit the
    // intended place first.
    scene.replace(at, std::string(b.from).size(), b.to);
    TempDir dir;
    // The copy keeps its relative path, such as templates/PatientClownfish.json, and is the one
    // file written here; the rest of the assets are left for the checker to find.
    std::filesystem::create_directories(std::filesystem::path(dir.file(b.file)).parent_path());
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the checker reads it.
    std::ofstream(dir.file(b.file)) << scene;

    // The single quotes keep a path with spaces together as one word for the shell.
    const std::string tool = std::string("'") + FF_BINARY_DIR + "/bin/fin-friends-check-assets'";
    // The shell folds the error stream into the output and adds a last line with the exit status,
    // so one string carries all that is checked below.
    const std::string out =
        commandOutput(tool + " --assets '" + dir.path() + "' 2>&1; echo \"exit $?\"");
    // The scene is named even when the damage is in a template, because the problem shows up in
    // the scene that uses it.
    EXPECT_NE(out.find("scenes/AquariumDoctor.json"), std::string::npos) << out;
    EXPECT_NE(out.find(b.problem), std::string::npos) << out;
    EXPECT_NE(out.find("exit 1"), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(Breaks, DoctorCheckAssets, ::testing::ValuesIn(kBreaks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ff::test

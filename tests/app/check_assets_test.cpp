// fin-friends-check-assets on a copy of the main menu whose scene-change
// curtain got another name: no scene file refers to it, only the menu
// manager's code looks it up by path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/test_support.h"

namespace ff::test {
namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(CheckAssets, ARenamedNodeTheCodeLooksUpFailsTheCheckNamingTheFileAndTheNode) {
    TempDir dir;
    std::string scene = readFile(std::string(FF_SOURCE_DIR) + "/assets/scenes/MainScene.json");
    const std::string curtain = R"({"template": "Transition"})";
    const std::size_t at = scene.find(curtain);
    ASSERT_NE(at, std::string::npos) << "the main menu no longer embeds the transition";
    scene.replace(at, curtain.size(), R"({"template": "Transition", "name": "Curtain"})");
    std::filesystem::create_directories(dir.file("scenes"));
    std::ofstream(dir.file("scenes/MainScene.json")) << scene;

    const std::string tool = std::string("'") + FF_BINARY_DIR + "/bin/fin-friends-check-assets'";
    const std::string out =
        commandOutput(tool + " --assets '" + dir.path() + "' 2>&1; echo \"exit $?\"");
    EXPECT_EQ(out,
              "scenes/MainScene.json: node 'Canvas': MenuManager looks up "
              "'Canvas/TransitionScreenHolder/AnimationHolder' in the scene, which is not there\n"
              "1 problem(s) in the assets\n"
              "exit 1\n");
}

}  // namespace
}  // namespace ff::test

// fin-friends-check-assets on a copy of the main menu whose coin counter
// got another name: the menu manager looks its label up by path.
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
    const std::string counter = R"({"template": "CoinCounter"})";
    const std::size_t at = scene.find(counter);
    ASSERT_NE(at, std::string::npos) << "the main menu no longer embeds the coin counter";
    scene.replace(at, counter.size(), R"({"template": "CoinCounter", "name": "Purse"})");
    std::filesystem::create_directories(dir.file("scenes"));
    std::ofstream(dir.file("scenes/MainScene.json")) << scene;

    const std::string tool = std::string("'") + FF_BINARY_DIR + "/bin/fin-friends-check-assets'";
    const std::string out =
        commandOutput(tool + " --assets '" + dir.path() + "' 2>&1; echo \"exit $?\"");
    EXPECT_EQ(out,
              "scenes/MainScene.json: node 'Canvas': MenuManager looks up 'Canvas/Coins/Text' in "
              "the scene, which is not there\n"
              "1 problem(s) in the assets\n"
              "exit 1\n");
}

}  // namespace
}  // namespace ff::test

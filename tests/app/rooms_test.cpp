// tools/check-rooms.sh, which the suite runs on the tree: on a small tree
// of its own it refuses an include that runs up a room, naming the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/test_support.h"

namespace ff::test {
namespace {

TEST(Rooms, AnIncludeFromALowerRoomToAHigherOneFailsNamingTheFile) {
    TempDir dir;
    const std::string platform = dir.file("platform");
    for (const char* room : {"base", "ui"})
        std::filesystem::create_directories(platform + "/" + room);
    std::ofstream(platform + "/ui/button.h") << "#include \"platform/base/log.h\"\n";
    const std::string script = std::string("sh '") + FF_SOURCE_DIR + "/tools/check-rooms.sh' '";
    EXPECT_EQ(commandOutput(script + dir.path() + "'; echo \"exit $?\""),
              "Rooms OK: every include runs down\nexit 0\n");

    std::ofstream(platform + "/base/log.h") << "#include \"platform/ui/button.h\"\n";
    EXPECT_EQ(commandOutput(script + dir.path() + "'; echo \"exit $?\""),
              "src/platform/base/log.h: includes from platform/ui, a room above base\nexit 1\n");
}

}  // namespace
}  // namespace ff::test

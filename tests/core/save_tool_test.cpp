// fin-friends-save, run as people run it: dump prints a file as stored,
// write makes a file the game reads back, and bad input writes nothing.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "core/save_data.h"
#include "platform/storage/storage.h"
#include "support/test_support.h"

namespace ff::test {
namespace {

// The status is the tool's exit code, or -1 if the pipe could not be opened or the process did not
// exit normally.
struct ToolRun {
    int status;
    std::string out, err;
};

// The command goes through a shell and `args` is inserted as it stands, so callers quote paths,
// empty values and characters such as ';' themselves. popen captures only stdout, so stderr goes
// to a file in `dir`.
ToolRun runTool(const TempDir& dir, const std::string& args) {
    const std::string errFile = dir.file("stderr.txt");
    const std::string command = "'" + std::string(FF_BINARY_DIR) + "/bin/fin-friends-save' " +
                                args + " 2>'" + errFile + "'";
    ToolRun run{-1, {}, {}};
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) run.out.append(buf, n);
    // pclose waits for the process to end, so it must come before the stderr file is read;
    // earlier, the messages could be incomplete.
    int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = readFile(errFile).value_or("");
    return run;
}

// A reading command either prints `json` (and a newline) or, with `json`
// nullptr, fails with one line on stderr that names `named`.
void expectPrintsOrRefuses(const ToolRun& run, const char* json, const std::string& named) {
    if (json) {
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, std::string(json) + "\n");
    } else {
        EXPECT_EQ(run.status, 1);
        // A refusal must leave stdout empty, so that a script reading it never gets half a result.
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(named), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

// Only builds the path and doesn't read it, so a case can name a file that isn't there.
std::string fixturePath(const std::string& name) {
    return std::string(FF_SOURCE_DIR) + "/tests/core/fixtures/save/" + name;
}

TEST(SaveTool, DumpPrintsWhatTheFileHolds) {
    // The arrays are expected as stored: short-arrays.dat prints three fish and two decorations,
    // although the game pads them to 20 and 5 when it loads the file.
    struct Case {
        const char* file;
        const char* json;  // nullptr: refused
    } cases[] = {
        {"typical.dat",
         R"({"fishIndexes":[1,0,0,2,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0],"decoIndexes":[-1,5,-1,-1,17],"coins":123,"decoTutorialShown":true})"},
        {"null-arrays.dat",
         R"({"fishIndexes":null,"decoIndexes":null,"coins":77,"decoTutorialShown":true})"},
        {"short-arrays.dat",
         R"({"fishIndexes":[4,0,1],"decoIndexes":[2,-1],"coins":9,"decoTutorialShown":false})"},
        {"other-root.dat", nullptr},
        {"truncated.dat", nullptr},
        {"no-such-file.dat", nullptr},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        expectPrintsOrRefuses(runTool(dir, "dump '" + fixturePath(c.file) + "'"), c.json, c.file);
    }
}

TEST(SaveTool, OwnedPrintsTheBoughtItemsAndRefusesWhatTheGameWouldSetAside) {
    // The output is normalised: [12, 8, 8] becomes [8,12], numbers come before names, and fish
    // come first whatever the input order. The refused cases cover an empty name, a missing list,
    // numbers outside the range (-1 and 20, while 19 passes), a fraction, a string in place of a
    // list, a root that is not an object, and cut-off JSON.
    struct Case {
        const char* stored;
        const char* json;  // nullptr: refused
    } cases[] = {
        {R"({"fish": [12, 8, 8], "decorations": [19]})", R"({"fish":[8,12],"decorations":[19]})"},
        {R"({"decorations": [], "fish": []})", R"({"fish":[],"decorations":[]})"},
        // Kinds added after the first games are kept by their catalog name.
        {R"({"fish": ["Koi", 8], "decorations": ["Lantern"]})",
         R"({"fish":[8,"Koi"],"decorations":["Lantern"]})"},
        {R"({"fish": [""], "decorations": []})", nullptr},
        {R"({"fish": [8]})", nullptr},
        {R"({"fish": [20], "decorations": []})", nullptr},
        {R"({"fish": [-1], "decorations": []})", nullptr},
        {R"({"fish": [8.5], "decorations": []})", nullptr},
        {R"({"fish": "8", "decorations": []})", nullptr},
        {R"([8])", nullptr},
        {R"({"fish": [8)", nullptr},
    };
    TempDir dir;
    const std::string file = dir.file("OwnedItems.json");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ASSERT_TRUE(writeFileAtomic(file, c.stored));
        expectPrintsOrRefuses(runTool(dir, "owned '" + file + "'"), c.json, "OwnedItems.json: ");
    }
}

TEST(SaveTool, WriteMakesASaveWithTheGamesDefaultsForWhatIsNotGiven) {
    using Ints = std::vector<std::int32_t>;
    const SaveData defaults = firstRunSaveData();
    // "null" stores an absent array, while '' stores an empty one. The -4 is written unchanged,
    // even though the game reads a negative balance as 0.
    struct Case {
        const char* args;
        SaveData want;
    } cases[] = {
        {"", defaults},
        {"--fish 1,2,3 --coins -4", {Ints{1, 2, 3}, defaults.decoIndexes, -4, false}},
        {"--fish null --deco null --tutorial true", {std::nullopt, std::nullopt, 50, true}},
        {"--deco '' --tutorial false --coins 2147483647",
         {defaults.fishIndexes, Ints{}, 2147483647, false}},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const std::string file = dir.file("SavkeFile.dat");
        ToolRun run = runTool(dir, "write '" + file + "' " + c.args);
        EXPECT_EQ(run.status, 0) << run.err;
        std::string why;
        // A missing file becomes an empty string, which does not decode, so it fails here with a
        // reason instead of dereferencing nothing.
        EXPECT_EQ(decodeSaveData(readFile(file).value_or(""), why), c.want) << why;
    }
}

TEST(SaveTool, BadArgumentsWriteNothing) {
    // These cover a value that is not a number, one too big for 32 bits, a missing value, empty
    // list items, a wrong separator, a word other than true or false, and an unknown option.
    const char* cases[] = {
        "--coins lots", "--coins 99999999999", "--coins",        "--fish 1,,2",
        "--fish 1,",    "--fish '1;2'",        "--tutorial yes", "--colour red",
    };
    TempDir dir;
    const std::string file = dir.file("SavkeFile.dat");
    for (const char* args : cases) {
        SCOPED_TRACE(args);
        ToolRun run = runTool(dir, "write '" + file + "' " + args);
        // Status 2 means the command line was wrong; a file that can't be read gives 1.
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("usage:"), std::string::npos);
        // No case may create the file and the folder starts empty, so one shared path serves them
        // all.
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    // No command at all, a command without its file, and an unknown command.
    for (const char* command : {"", "dump", "mend x"}) {
        SCOPED_TRACE(command);
        EXPECT_EQ(runTool(dir, command).status, 2);
    }
}

}  // namespace
}  // namespace ff::test

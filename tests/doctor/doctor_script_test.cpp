// The game binary plays tests/scripts/doctor-N.script, one patient each, on
// a fresh data directory: the patient is treated to its end, the award is
// in the save file after the pause, and the run logs no warning. The
// scripts go over every place a drawn target may be, so any seed works.
// doctor-N-keys.script treats the same patient with keys only.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "support/test_support.h"

namespace ff::test {
namespace {

const std::string kBin = std::string("'") + FF_BINARY_DIR + "/bin/";

// What the game and its tools log only when a scene or a script is at fault.
const char* const kWarnings[] = {": no ",   "has no ",   "Script line", "fewer candidate",
                                 "cannot ", "without a", "outside a",   "does not name"};

struct ScriptRun {
    int patient;
    int seed;
    const char* suffix = "";  // "-keys": the keys-only version
};

class DoctorScript : public ::testing::TestWithParam<ScriptRun> {};

TEST_P(DoctorScript, ThePatientIsTreatedAndItsCoinsAreSaved) {
    const ScriptRun run = GetParam();
    TempDir dir;
    const std::string script = std::string(FF_SOURCE_DIR) + "/tests/scripts/doctor-" +
                               std::to_string(run.patient) + run.suffix + ".script";
    const std::string command = kBin + "fin-friends' --headless --seed " +
                                std::to_string(run.seed) + " --data-dir '" + dir.file("data") +
                                "' --scene AquariumDoctor --script '" + script + "' --log '" +
                                dir.file("run.log") + "' --frames 9000 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_NE(
        commandOutput(kBin + "fin-friends-save' dump '" + dir.file("data/SavkeFile.dat") + "'")
            .find("\"coins\":55,"),
        std::string::npos);
    std::ifstream log(dir.file("run.log"));
    for (std::string line; std::getline(log, line);)
        for (const char* warning : kWarnings)
            EXPECT_EQ(line.find(warning), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Patients, DoctorScript,
                         ::testing::Values(ScriptRun{1, 1}, ScriptRun{1, 2}, ScriptRun{2, 1},
                                           ScriptRun{2, 3}, ScriptRun{3, 1}, ScriptRun{4, 1},
                                           ScriptRun{5, 1}, ScriptRun{5, 2}, ScriptRun{5, 3},
                                           ScriptRun{1, 1, "-keys"}, ScriptRun{2, 1, "-keys"},
                                           ScriptRun{3, 1, "-keys"}, ScriptRun{4, 1, "-keys"},
                                           ScriptRun{5, 1, "-keys"}),
                         // A name of its own: the default one shows the
                         // suffix's address, which changes from run to run.
                         [](const ::testing::TestParamInfo<ScriptRun>& info) {
                             return "Patient" + std::to_string(info.param.patient) + "Seed" +
                                    std::to_string(info.param.seed) +
                                    (*info.param.suffix ? "Keys" : "");
                         });

}  // namespace
}  // namespace ff::test

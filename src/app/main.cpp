// Fin Friends: parses the command line and runs the game.
#include <cstdio>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/run.h"
#include "platform/base/host.h"

namespace {

int parseAndRun(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = ff::parseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "fin-friends: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(ff::helpText().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("fin-friends %s\n", FF_VERSION);
        return 0;
    }
    return ff::runGame(*options);
}

}  // namespace

int main(int argc, char** argv) {
    const int code = parseAndRun(argc, argv);
    ff::host::exited(code);  // a run that never started, too
    return code;
}

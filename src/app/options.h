#pragma once
// The game's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ff {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::string dataDir;
    std::uint64_t seed = 0;
    std::string scene;
    long long frames = -1;  // -1: run until quit
    std::string screenshot;
    std::string logFile;
    std::string frameTimes;  // a line per frame shown in the window
    std::string script;
    std::string assets;
    std::string language;  // empty: the desktop's
    bool mute = false;
    bool switchScanning = false;            // the focus scans by itself (one switch)
    int windowWidth = 0, windowHeight = 0;  // 0: fullscreen
    bool hideCursor = false;
    std::string renderer = "auto";  // auto, gpu or software
};

// Parses argv; on an error returns nullopt and sets `error` to a one-line
// message that points to --help.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
std::string helpText();

// Checks the named paths against the file system before the game starts: a
// data or assets folder that is something else, or a script that is a
// folder; false with a one-line message.
bool checkPaths(const Options& options, std::string& error);

}  // namespace ff

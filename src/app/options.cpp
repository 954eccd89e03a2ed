#include "app/options.h"

#include <charconv>

namespace ff {
namespace {

template <class T>
bool number(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool windowSize(const std::string& s, int& w, int& h) {
    auto x = s.find('x');
    return x != std::string::npos && number(s.substr(0, x), w) && number(s.substr(x + 1), h) && w > 0 &&
           h > 0;
}

}  // namespace

std::string helpText() {
    return "Usage: fin-friends [options]\n"
           "\n"
           "General:\n"
           "  --help              show this help and exit\n"
           "  --version           show the version and exit\n"
           "  --data-dir DIR      keep saves and settings in DIR\n"
           "  --assets DIR        load the game's assets from DIR\n"
           "\n"
           "Display and sound:\n"
           "  --window WxH        play in a window of that size (default: fullscreen)\n"
           "  --hide-cursor       hide the mouse pointer (for touch screens)\n"
           "  --mute              play without sound\n"
           "\n"
           "Testing and automation:\n"
           "  --headless          no window and no sound device; fixed 1/60 s frames\n"
           "  --frames N          quit after N frames\n"
           "  --scene NAME        start in that scene (after the start-up objects exist)\n"
           "  --seed N            seed the random generator\n"
           "  --screenshot FILE   write the last frame as a 1920x1080 PNG\n"
           "  --log FILE          write every debug log line to FILE\n"
           "  --script FILE       play timed input from FILE (see README)\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value; see --help";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--mute") o.mute = true;
        else if (a == "--hide-cursor") o.hideCursor = true;
        else if (a == "--data-dir") { if (!value(o.dataDir)) return std::nullopt; }
        else if (a == "--assets") { if (!value(o.assets)) return std::nullopt; }
        else if (a == "--scene") { if (!value(o.scene)) return std::nullopt; }
        else if (a == "--screenshot") { if (!value(o.screenshot)) return std::nullopt; }
        else if (a == "--log") { if (!value(o.logFile)) return std::nullopt; }
        else if (a == "--script") { if (!value(o.script)) return std::nullopt; }
        else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!number(v, o.seed)) { error = "--seed needs a whole number; see --help"; return std::nullopt; }
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            if (!number(v, o.frames) || o.frames < 0) {
                error = "--frames needs a whole number; see --help";
                return std::nullopt;
            }
        } else if (a == "--window") {
            if (!value(v)) return std::nullopt;
            if (!windowSize(v, o.windowWidth, o.windowHeight)) {
                error = "--window needs WIDTHxHEIGHT, e.g. 1280x720; see --help";
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + a + "'; see --help";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace ff

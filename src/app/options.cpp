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
    return x != std::string::npos && number(s.substr(0, x), w) && number(s.substr(x + 1), h) &&
           w > 0 && h > 0;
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
           "  --renderer KIND     auto (default), gpu or software: how the window draws\n"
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
    static const std::pair<const char*, bool Options::*> kSwitches[] = {
        {"--help", &Options::help},       {"-h", &Options::help},
        {"--version", &Options::version}, {"--headless", &Options::headless},
        {"--mute", &Options::mute},       {"--hide-cursor", &Options::hideCursor},
    };
    static const std::pair<const char*, std::string Options::*> kTexts[] = {
        {"--data-dir", &Options::dataDir},  {"--assets", &Options::assets},
        {"--scene", &Options::scene},       {"--screenshot", &Options::screenshot},
        {"--log", &Options::logFile},       {"--script", &Options::script},
        {"--renderer", &Options::renderer},
    };
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto fail = [&](const std::string& what) {
            error = what + "; see --help";
            return std::nullopt;
        };
        auto match = [&a](const auto& table) {
            for (const auto& [name, member] : table)
                if (a == name) return member;
            return decltype(table[0].second){nullptr};
        };
        if (auto flag = match(kSwitches)) {
            o.*flag = true;
            continue;
        }
        auto text = match(kTexts);
        const bool numeric = a == "--seed" || a == "--frames" || a == "--window";
        if (!text && !numeric) return fail("unknown option '" + a + "'");
        if (i + 1 >= args.size()) return fail(a + " needs a value");
        const std::string& v = args[++i];
        if (text)
            o.*text = v;
        else if (a == "--seed" && !number(v, o.seed))
            return fail("--seed needs a whole number");
        else if (a == "--frames" && (!number(v, o.frames) || o.frames < 0))
            return fail("--frames needs a whole number");
        else if (a == "--window" && !windowSize(v, o.windowWidth, o.windowHeight))
            return fail("--window needs WIDTHxHEIGHT, e.g. 1280x720");
    }
    if (o.renderer != "auto" && o.renderer != "gpu" && o.renderer != "software") {
        error = "--renderer needs auto, gpu or software; see --help";
        return std::nullopt;
    }
    return o;
}

}  // namespace ff

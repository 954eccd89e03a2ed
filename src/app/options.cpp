/*
 * Turns the argument list into an Options and tests its values in two stages. parseOptions looks
 * only at the text: it matches each argument against tables of member pointers, takes a value
 * where one is due, and stops at the first error. checkPaths then asks the file system about the
 * folders and the script, so it needs an Options that has already been parsed. Both report failure
 * through a one-line message in `error`.
 */
#include "app/options.h"

#include <cctype>
#include <charconv>
#include <filesystem>

namespace ff {
namespace {

template <class T>
bool number(const std::string& s, T& out) {
    // from_chars takes no leading space or plus sign, and fails on empty or overflowing text. The
    // end test refuses leftovers: "12x" stops at the x and is no number, though `out` already
    // holds 12.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool windowSize(const std::string& s, int& w, int& h) {
    // Split at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2",
    // which number() refuses.
    auto x = s.find('x');
    return x != std::string::npos && number(s.substr(0, x), w) && number(s.substr(x + 1), h) &&
           w > 0 && h > 0;
}

// "de", "pt_BR": it becomes part of a file path and of LANGUAGE.
bool languageCode(const std::string& s) {
    auto lower = [&](std::size_t from, std::size_t n) {
        for (std::size_t k = from; k < from + n; ++k)
            if (s[k] < 'a' || s[k] > 'z') return false;
        return true;
    };
    // Length of the part before the underscore, or of the whole code: 2 for both "de" and "pt_BR".
    const std::size_t n = s.find('_') == std::string::npos ? s.size() : s.find('_');
    if (n < 2 || n > 3 || !lower(0, n)) return false;
    if (n == s.size()) return true;
    // "pt_BR" has 5 characters, 2 + 3. The size test must come first, as it keeps both indexes in
    // range; "de_" fails here. The casts are needed because isupper is undefined for negative char
    // values.
    return s.size() == n + 3 && std::isupper(static_cast<unsigned char>(s[n + 1])) &&
           std::isupper(static_cast<unsigned char>(s[n + 2]));
}

}  // namespace

// The languages named under --lang are only text: parseOptions accepts any code of the right
// shape.
std::string helpText() {
    return "Usage: fin-friends [options]\n"
           "\n"
           "General:\n"
           "  --help              show this help and exit\n"
           "  --version           show the version and exit\n"
           "  --data-dir DIR      keep saves and settings in DIR\n"
           "  --assets DIR        load the game's assets from DIR\n"
           "  --lang CODE         show the texts in that language (de, fr, es, it, pt,\n"
           "                      nl, pl, tr, ru; en for English; default: the desktop's)\n"
           "\n"
           "Display and sound:\n"
           "  --window WxH        play in a window of that size (default: fullscreen)\n"
           "  --hide-cursor       hide the mouse pointer (for touch screens)\n"
           "  --renderer KIND     auto (default), gpu or software: how the window draws\n"
           "  --mute              play without sound\n"
           "  --switch            one-switch play: the focus steps by itself and Space\n"
           "                      (or a gamepad button) chooses\n"
           "\n"
           "Testing and automation:\n"
           "  --headless          no window and no sound device; fixed 1/60 s frames\n"
           "  --frames N          quit after N frames\n"
           "  --scene NAME        start in that scene (after the start-up objects exist)\n"
           "  --seed N            seed the random generator\n"
           "  --screenshot FILE   write the last frame as a 1920x1080 PNG\n"
           "  --log FILE          write every debug log line to FILE\n"
           "  --frame-times FILE  write when each frame was shown in the window (ms)\n"
           "  --script FILE       play timed input from FILE (see README)\n";
}

// A repeated option overwrites the earlier one. --help and --version only set their flags, so a
// later bad argument still makes the whole parse fail.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    static const std::pair<const char*, bool Options::*> kSwitches[] = {
        {"--help", &Options::help},
        {"-h", &Options::help},
        {"--version", &Options::version},
        {"--headless", &Options::headless},
        {"--mute", &Options::mute},
        {"--hide-cursor", &Options::hideCursor},
        {"--switch", &Options::switchScanning},
    };
    // Options whose value is stored as it stands; a new one needs just a row here and its line in
    // helpText.
    static const std::pair<const char*, std::string Options::*> kTexts[] = {
        {"--data-dir", &Options::dataDir},
        {"--assets", &Options::assets},
        {"--scene", &Options::scene},
        {"--screenshot", &Options::screenshot},
        {"--log", &Options::logFile},
        {"--script", &Options::script},
        {"--lang", &Options::language},
        {"--renderer", &Options::renderer},
        {"--frame-times", &Options::frameTimes},
    };
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto fail = [&](const std::string& what) {
            error = what + "; see --help";
            return std::nullopt;
        };
        // Returns the matching row's member pointer, or a null one of the table's type. A pointer
        // to the first member, `help`, is not null, so testing the result is enough.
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
        // Whatever follows is taken as the value, even if it looks like an option: "--log --mute"
        // logs to a file called "--mute".
        if (i + 1 >= args.size()) return fail(a + " needs a value");
        const std::string& v = args[++i];
        // An empty string in Options means the option was not given, so it cannot be passed as a
        // value. The numeric options refuse it in number().
        if (text && v.empty()) return fail(a + " needs a value");
        if (a == "--lang" && !languageCode(v))
            return fail("--lang needs a language code, e.g. de or pt_BR");
        // The branches below are reached by numeric options alone. --frames accepts 0 but no
        // negative number, since -1 stands for no limit.
        if (text)
            o.*text = v;
        else if (a == "--seed" && !number(v, o.seed))
            return fail("--seed needs a whole number");
        else if (a == "--frames" && (!number(v, o.frames) || o.frames < 0))
            return fail("--frames needs a whole number");
        else if (a == "--window" && !windowSize(v, o.windowWidth, o.windowHeight))
            return fail("--window needs WIDTHxHEIGHT, e.g. 1280x720");
    }
    // Tested after the loop, so only the last --renderer counts, and the default passes too.
    if (o.renderer != "auto" && o.renderer != "gpu" && o.renderer != "software") {
        error = "--renderer needs auto, gpu or software; see --help";
        return std::nullopt;
    }
    return o;
}

bool checkPaths(const Options& options, std::string& error) {
    namespace fs = std::filesystem;
    // The error_code overload does not throw; when the status cannot be read, the type is `none`.
    auto type = [](const std::string& path) {
        std::error_code ec;
        return fs::status(path, ec).type();
    };
    // A folder that is not there yet is made when the game starts.
    for (auto [option, path] :
         {std::pair{"--data-dir", &options.dataDir}, std::pair{"--assets", &options.assets}}) {
        // An option not given becomes `none` and is skipped, as is a path whose status could not
        // be read.
        const fs::file_type t = path->empty() ? fs::file_type::none : type(*path);
        if (t != fs::file_type::none && t != fs::file_type::not_found &&
            t != fs::file_type::directory) {
            error = std::string(option) + " " + *path + " is not a folder";
            return false;
        }
    }
    // Only a folder is refused here; a script that does not exist passes this check.
    if (!options.script.empty() && type(options.script) == fs::file_type::directory) {
        error = "--script " + options.script + " is a folder, not a file";
        return false;
    }
    return true;
}

}  // namespace ff

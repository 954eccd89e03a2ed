#pragma once
// The debug log: info and warning lines, which game behaviour writes as part
// of its contract. Lines go to stderr (when echo is on), to an optional file,
// and are kept in memory so tests can read them back.
#include <string>
#include <string_view>
#include <vector>

namespace ff {

class Log {
  public:
    enum class Level { Info, Warning };
    struct Line {
        Level level;
        std::string text;
    };

    static void info(std::string_view text);
    static void warning(std::string_view text);
    // A warning written only the first time its text comes up since the
    // last clear(), for faults that would otherwise repeat every frame.
    static void warningOnce(std::string_view text);

    // Switched off, nothing is written or kept.
    static void setEnabled(bool on);
    static bool enabled();

    // Echo to stderr (off in tests).
    static void setEcho(bool on);
    // Also append every line, exactly as written, to this file ("" stops).
    static bool setFile(const std::string& path);

    static const std::vector<Line>& lines();
    static std::vector<std::string> texts();
    static bool contains(std::string_view text);
    static void clear();
};

}  // namespace ff

/*
 * Info and warning lines funnel into write(), which stores them in memory and passes them on to
 * the echo and the open file. Settings, kept lines and the warnings already seen live in one
 * LogState, and write() holds its mutex throughout, so lines from several threads do not mix in
 * the file.
 */
#include "platform/base/log.h"

#include <cstdio>
#include <mutex>
#include <set>

#include "platform/base/log_echo.h"

namespace ff {
namespace {

// At 20000 lines the oldest 10000 go and the new one makes 10001; dropping half at once spares
// shifting the whole vector for each further line.
constexpr std::size_t kKeptLines = 20000;

struct LogState {
    std::mutex mutex;  // ad service events may log from another thread
    bool enabled = true;
    bool echo = false;
    std::FILE* file = nullptr;
    std::vector<Log::Line> lines;
    std::set<std::string, std::less<>> warnedOnce;
};

LogState& state() {
    static LogState s;
    return s;
}

void write(Log::Level level, std::string_view text) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.enabled) return;
    // A long session must not grow without bound: keep the newest lines.
    if (s.lines.size() >= kKeptLines)
        s.lines.erase(s.lines.begin(), s.lines.begin() + kKeptLines / 2);
    s.lines.push_back({level, std::string(text)});
    if (s.echo) echoLogLine(level, text);
    if (s.file) {
        std::fwrite(text.data(), 1, text.size(), s.file);
        std::fputc('\n', s.file);
        // Flushed line by line, so that a crash does not lose what is still buffered.
        std::fflush(s.file);
    }
}

}  // namespace

void Log::info(std::string_view text) {
    write(Level::Info, text);
}
void Log::warning(std::string_view text) {
    write(Level::Warning, text);
}

void Log::warningOnce(std::string_view text) {
    {
        // This lock must end before write() takes the same mutex, which is not recursive.
        std::lock_guard lock(state().mutex);
        if (!state().warnedOnce.emplace(text).second) return;
    }
    write(Level::Warning, text);
}

void Log::setEnabled(bool on) {
    std::lock_guard lock(state().mutex);
    state().enabled = on;
}

bool Log::enabled() {
    std::lock_guard lock(state().mutex);
    return state().enabled;
}

void Log::setEcho(bool on) {
    std::lock_guard lock(state().mutex);
    state().echo = on;
}

bool Log::setFile(const std::string& path) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // The old file is closed even if the new one then fails to open; lines are still kept in
    // memory in that case.
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    if (path.empty()) return true;
    s.file = std::fopen(path.c_str(), "w");
    return s.file != nullptr;
}

const std::vector<Log::Line>& Log::lines() {
    return state().lines;
}

std::vector<std::string> Log::texts() {
    std::lock_guard lock(state().mutex);
    std::vector<std::string> out;
    out.reserve(state().lines.size());
    for (const Line& l : state().lines) out.push_back(l.text);
    return out;
}

bool Log::contains(std::string_view text) {
    std::lock_guard lock(state().mutex);
    for (const Line& l : state().lines)
        if (l.text == text) return true;
    return false;
}

void Log::clear() {
    std::lock_guard lock(state().mutex);
    state().lines.clear();
    state().warnedOnce.clear();
}

}  // namespace ff

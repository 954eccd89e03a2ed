#include <emscripten.h>

#include <string>

#include "platform/base/log_echo.h"

namespace ff {

// One console call a line, with exactly the log file's text.
void echoLogLine(Log::Level level, std::string_view text) {
    const std::string line(text);
    if (level == Log::Level::Warning)
        EM_ASM({ console.warn(UTF8ToString($0)); }, line.c_str());
    else
        EM_ASM({ console.log(UTF8ToString($0)); }, line.c_str());
}

}  // namespace ff

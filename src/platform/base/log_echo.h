#pragma once
// Where echoed log lines go: stderr on the desktop, the console in the browser.
#include <string_view>

#include "platform/base/log.h"

namespace ff {

void echoLogLine(Log::Level level, std::string_view text);

}  // namespace ff

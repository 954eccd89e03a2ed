#include <emscripten.h>

#include "platform/base/launcher.h"

namespace ff::launcher {

// A new tab, with no hold on the game's page.
bool open(const std::string& url, std::vector<int>&) {
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
    return true;
}

// Browsers have no store handler: the rating opens the home page.
bool storeHandled() {
    return false;
}

void reap(std::vector<int>&) {}

}  // namespace ff::launcher

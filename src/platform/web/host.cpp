#include "platform/base/host.h"

#include <emscripten.h>

namespace ff::host {

void ready() {
    EM_ASM(window.finFriends.ready = true;);
}

void exited(int code) {
    EM_ASM({ window.finFriends.exited = $0; }, code);
}

void fileWritten(const std::string& path) {
    // The page's own writer: one sync at a time, another after it if asked.
    if (path.rfind("/data/", 0) == 0) EM_ASM(window.finFriends.persist(););
}

bool threadsAvailable() {
    return false;
}

}  // namespace ff::host

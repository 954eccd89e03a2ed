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
    // The page copies the file to localStorage at once and syncs IndexedDB
    // after; one sync at a time, another after it if asked.
    if (path.rfind("/data/", 0) == 0)
        EM_ASM({ window.finFriends.persist(UTF8ToString($0)); }, path.c_str());
}

void fileRemoved(const std::string& path) {
    fileWritten(path);
}

bool threadsAvailable() {
    return false;
}

}  // namespace ff::host

#include "platform/base/host.h"

namespace ff::host {

void ready() {}
void exited(int) {}
void fileWritten(const std::string&) {}
void fileRemoved(const std::string&) {}
bool threadsAvailable() {
    return true;
}

}  // namespace ff::host

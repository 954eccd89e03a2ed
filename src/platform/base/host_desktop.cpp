/*
 * Desktop answers for the host hooks: notifications do nothing, threads are available, and no
 * upload is ever pending, since files bypass a page.
 */
#include "platform/base/host.h"

namespace ff::host {

void ready() {}
void exited(int) {}
void fileWritten(const std::string&) {}
void fileRemoved(const std::string&) {}
bool threadsAvailable() {
    return true;
}

bool filesThroughPage() {
    return false;
}
void offerDownload(const std::string&, std::string_view) {}
void askForUpload() {}
std::optional<Upload> takeUpload(std::size_t) {
    return std::nullopt;
}

}  // namespace ff::host

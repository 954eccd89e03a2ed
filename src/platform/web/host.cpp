#include "platform/base/host.h"

#include <emscripten.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace ff::host {
namespace {

// Outside the data folder: the page stores nothing of it.
constexpr const char* kUploadPath = "/tmp/fin-friends-upload";

}  // namespace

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

bool filesThroughPage() {
    return true;
}

void offerDownload(const std::string& name, std::string_view bytes) {
    EM_ASM({ window.finFriends.download(UTF8ToString($0), HEAPU8.slice($1, $1 + $2)); },
           name.c_str(), bytes.data(), bytes.size());
}

void askForUpload() {
    EM_ASM({ window.finFriends.upload(UTF8ToString($0)); }, kUploadPath);
}

std::optional<Upload> takeUpload(std::size_t mostBytes) {
    // The page writes the chosen file to kUploadPath and its name here.
    const int size = EM_ASM_INT({
        const name = window.finFriends.uploaded;
        return name ? lengthBytesUTF8(name) + 1 : 0;
    });
    if (size == 0) return std::nullopt;
    std::string name(std::size_t(size), '\0');
    EM_ASM(
        {
            stringToUTF8(window.finFriends.uploaded, $0, $1);
            window.finFriends.uploaded = null;
        },
        name.data(), size);
    name.resize(std::size_t(size - 1));
    Upload upload{name, {}};
    std::error_code ec;
    if (std::filesystem::file_size(kUploadPath, ec) <= mostBytes && !ec) {
        std::ifstream in(kUploadPath, std::ios::binary);
        upload.bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::remove(kUploadPath, ec);
    return upload;
}

}  // namespace ff::host

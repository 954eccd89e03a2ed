#pragma once
// What the game tells whoever started it, beyond its exit code: nothing on
// the desktop; the page's `window.finFriends` in the browser.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ff::host {

// The first frame of the scene the run was waiting for has been presented.
void ready();
// The run has ended with this exit code.
void exited(int code);
// A file was written whole: in the browser the data folder's storage is
// brought up to date at once, so closing the tab loses nothing.
void fileWritten(const std::string& path);
// A file was removed or moved away: in the browser its stored copies go too.
void fileRemoved(const std::string& path);
// Whether work may go to other threads: not in the browser, where threads
// need cross-origin isolation headers the web host may not send.
bool threadsAvailable();

// Whether the player's own files go through the page, as a download and an
// upload (the browser), rather than a folder of theirs (the desktop).
bool filesThroughPage();
// Offers `bytes` as a file named `name` to download.
void offerDownload(const std::string& name, std::string_view bytes);
// Opens the page's file picker; the file chosen comes from takeUpload().
void askForUpload();
struct Upload {
    std::string name;
    std::string bytes;  // empty for a file larger than the most asked for
};
// The file chosen since askForUpload(), once; nothing before, or ever on
// the desktop.
std::optional<Upload> takeUpload(std::size_t mostBytes);

}  // namespace ff::host

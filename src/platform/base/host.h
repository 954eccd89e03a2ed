#pragma once
// What the game tells whoever started it, beyond its exit code: nothing on
// the desktop; the page's `window.finFriends` in the browser.
#include <string>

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

}  // namespace ff::host

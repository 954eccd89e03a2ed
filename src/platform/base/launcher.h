#pragma once
// Starting the browser for an address: xdg-open on the desktop, a new tab
// in the browser (src/platform/web). The build picks one.
#include <string>
#include <vector>

namespace ff::launcher {

// Opens `url` (already checked to be the game's own); `helpers` keeps the
// ids of helper processes to reap.
bool open(const std::string& url, std::vector<int>& helpers);
// Whether something handles "appstream:" store addresses.
bool storeHandled();
// Collects the helpers that have ended, so none is left as a zombie.
void reap(std::vector<int>& helpers);

}  // namespace ff::launcher

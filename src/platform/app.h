#pragma once
// Application services: opening an address, quitting, number formatting.
#include <string>
#include <string_view>
#include <vector>

namespace ff {

class App {
  public:
    // Opens an http or https address in the browser (xdg-open, no shell).
    // Anything else is refused with a warning. Headless engines only record it.
    static bool openUrl(std::string_view url);
    // Collects the browser helpers that have ended, so none is left as a
    // zombie; the engine calls it every frame.
    static void reapHelpers();
    static const std::vector<std::string>& openedUrls();
    static void quit();
    static bool quitRequested();
};

struct AppState {
    bool launchBrowser = false;  // real front ends only
    bool quit = false;
    std::vector<std::string> opened;
    std::vector<int> helpers;  // process ids of browser helpers not yet reaped
};

// True for an http:// or https:// address with a host and no control characters.
bool isWebAddress(std::string_view url);

}  // namespace ff

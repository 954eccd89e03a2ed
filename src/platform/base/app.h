#pragma once
// Application services: opening an address, quitting.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

struct AppState;

class App {
  public:
    // Opens one of the game's own addresses (own_addresses.h): its store page
    // in the desktop's software centre, or the home page when no program
    // there handles "appstream:", or a page below the home page. Anything
    // else is refused with a warning. xdg-open gets the address as its one
    // argument (no shell); headless engines only record what would open.
    // When no program can be started to open it, the address goes to the
    // unopened handler (a pop-up that shows it) and to the clipboard.
    static bool openUrl(std::string_view url);
    // What shows an address that could not be opened; empty: only the log.
    static void setUnopenedHandler(std::function<void(const std::string&)> handler);
    // Puts text on the desktop's clipboard, where the front end has one.
    static void copyText(const std::string& text);
    // Collects the browser helpers that have ended, so none is left as a
    // zombie; the engine calls it every frame.
    static void reapHelpers();
    // The addresses opened, after any fallback.
    static const std::vector<std::string>& openedUrls();
    static void quit();
    static bool quitRequested();
    // Quits because the game cannot go on (a scene it needs does not load):
    // the run ends with exit code 2 and the log's last warning as its message.
    static void stopBroken();
    static bool stoppedBroken();

    // The state these work on, installed by the engine for its lifetime
    // (nullptr: none), so this room needs nothing above it.
    static void install(AppState* state);
};

struct AppState {
    bool launchBrowser = false;  // real front ends only
    // Whether the desktop opens "appstream:" addresses; unset: ask xdg-mime
    // (headless engines say no unless a test sets it).
    std::optional<bool> storeHandler;
    std::function<void(const std::string&)> unopened;
    std::function<void(const std::string&)> clipboard;  // the front end's, if any
    std::string copied;                                 // the last text copied
    bool quit = false;
    bool broken = false;
    std::vector<std::string> opened;
    std::vector<int> helpers;  // process ids of browser helpers not yet reaped
};

// True for an http:// or https:// address with a host and no control characters.
bool isWebAddress(std::string_view url);
// True for the game's store page and web addresses below its home page.
bool isOwnAddress(std::string_view url);

}  // namespace ff

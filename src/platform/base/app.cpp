/*
 * Opens the game's own addresses and keeps the quit, broken and clipboard state, all in an
 * AppState that install() provides. openUrl() filters the address, picks the store page or the
 * home page and hands it to the launcher, which is given `helpers` to work with; reapHelpers()
 * passes the same list back. Calls that use the state need install() first.
 */
#include "platform/base/app.h"

#include <cassert>

#include "platform/base/launcher.h"
#include "platform/base/log.h"
#include "platform/base/own_addresses.h"

namespace ff {

bool isWebAddress(std::string_view url) {
    std::string_view rest;
    if (url.substr(0, 8) == "https://")
        rest = url.substr(8);
    else if (url.substr(0, 7) == "http://")
        rest = url.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/') return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

bool isOwnAddress(std::string_view url) {
    // The home page ends in "/", so its host cannot be extended.
    return url == own::kStorePage ||
           (isWebAddress(url) && url.substr(0, own::kHomePage.size()) == own::kHomePage);
}

namespace {
AppState* g_state = nullptr;

AppState& state() {
    assert(g_state && "no engine");
    return *g_state;
}
}  // namespace

// Keeps the bare pointer without owning it, so the state must stay alive until another one or
// nullptr is installed.
void App::install(AppState* s) {
    g_state = s;
}

bool App::openUrl(std::string_view url) {
    if (!isOwnAddress(url)) {
        Log::warning("Refusing to open address: " + std::string(url));
        return false;
    }
    AppState& s = state();
    std::string target(url);
    if (url == own::kStorePage) {
        // The answer is kept, so the desktop is asked at most once per state. Without
        // launchBrowser the && stops before asking, and the store page becomes the home page.
        if (!s.storeHandler) s.storeHandler = s.launchBrowser && launcher::storeHandled();
        if (!*s.storeHandler) target = own::kHomePage;
    }
    if (s.launchBrowser && !launcher::open(target, s.helpers)) {
        copyText(target);
        if (s.unopened) s.unopened(target);
        return false;
    }
    // Reached only after a successful launch, or when launching is off.
    s.opened.push_back(target);
    return true;
}

void App::setUnopenedHandler(std::function<void(const std::string&)> handler) {
    state().unopened = std::move(handler);
}

void App::copyText(const std::string& text) {
    AppState& s = state();
    s.copied = text;
    if (s.clipboard) s.clipboard(text);
}

void App::reapHelpers() {
    launcher::reap(state().helpers);
}

const std::vector<std::string>& App::openedUrls() {
    return state().opened;
}
void App::quit() {
    state().quit = true;
}
bool App::quitRequested() {
    return state().quit;
}
void App::stopBroken() {
    state().quit = true;
    state().broken = true;
}
bool App::stoppedBroken() {
    return state().broken;
}

}  // namespace ff

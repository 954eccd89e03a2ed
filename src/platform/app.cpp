/*
 * Hands web addresses to the desktop's browser and keeps the request to quit, working on the
 * AppState of the current engine. openUrl() checks an address, records it and starts xdg-open,
 * whose process id goes into `helpers`. reapHelpers() polls that list later and drops the ids that
 * are done.
 */
#include "platform/app.h"

#include <spawn.h>
#include <sys/wait.h>

#include "platform/engine.h"
#include "platform/log.h"

extern char** environ;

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
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative there and
    // be refused as control characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

bool App::openUrl(std::string_view url) {
    if (!isWebAddress(url)) {
        Log::warning("Refusing to open address: " + std::string(url));
        return false;
    }
    AppState& s = Engine::current().app();
    s.opened.emplace_back(url);
    if (!s.launchBrowser) return true;
    // The address is one argument of xdg-open; no shell sees it.
    std::string arg(url);
    char prog[] = "xdg-open";
    char* argv[] = {prog, arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::warning("Could not start xdg-open");
        return false;
    }
    // It is reaped once it ends, without the frame waiting for it.
    s.helpers.push_back(pid);
    return true;
}

void App::reapHelpers() {
    auto& helpers = Engine::current().app().helpers;
    // Waits for the listed ids one by one, so the exit status of other child processes is left
    // alone. waitpid gives 0 while a helper still runs, which keeps it listed.
    std::erase_if(helpers, [](int pid) {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) != 0;  // ended, or not ours any more
    });
}

const std::vector<std::string>& App::openedUrls() {
    return Engine::current().app().opened;
}
void App::quit() {
    Engine::current().app().quit = true;
}
bool App::quitRequested() {
    return Engine::current().app().quit;
}

}  // namespace ff

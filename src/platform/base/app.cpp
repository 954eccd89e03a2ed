#include "platform/base/app.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cassert>

#include "platform/base/log.h"
#include "platform/base/own_addresses.h"

extern char** environ;

namespace ff {
namespace {

// Starts `args` without a shell; `out`: a pipe end for its stdout.
bool spawn(std::vector<std::string> args, pid_t& pid, int out = -1) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (out >= 0) posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0;
}

bool launch(const std::string& url, std::vector<int>& helpers) {
    pid_t pid = 0;
    if (!spawn({"xdg-open", url}, pid)) {
        Log::warning("Could not start xdg-open");
        return false;
    }
    // It is reaped once it ends, without the frame waiting for it.
    helpers.push_back(pid);
    return true;
}

// Whether the desktop names a program for "appstream:" addresses.
bool desktopHasStore() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid_t pid = 0;
    const bool started =
        spawn({"xdg-mime", "query", "default", "x-scheme-handler/appstream"}, pid, fds[1]);
    close(fds[1]);
    std::string answer;
    char buf[256];
    for (ssize_t n; started && (n = read(fds[0], buf, sizeof buf)) > 0;) answer.append(buf, n);
    close(fds[0]);
    int status = 0;
    if (started) waitpid(pid, &status, 0);
    return started && WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
           answer.find(".desktop") != std::string::npos;
}

}  // namespace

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
        if (!s.storeHandler) s.storeHandler = s.launchBrowser && desktopHasStore();
        if (!*s.storeHandler) target = own::kHomePage;
    }
    if (s.launchBrowser && !launch(target, s.helpers)) return false;
    s.opened.push_back(target);
    return true;
}

void App::reapHelpers() {
    auto& helpers = state().helpers;
    std::erase_if(helpers, [](int pid) {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) != 0;  // ended, or not ours any more
    });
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

}  // namespace ff

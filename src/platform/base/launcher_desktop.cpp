#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/launcher.h"
#include "platform/base/log.h"

extern char** environ;

namespace ff::launcher {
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

}  // namespace

bool open(const std::string& url, std::vector<int>& helpers) {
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
bool storeHandled() {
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

void reap(std::vector<int>& helpers) {
    std::erase_if(helpers, [](int pid) {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) != 0;  // ended, or not ours any more
    });
}

}  // namespace ff::launcher

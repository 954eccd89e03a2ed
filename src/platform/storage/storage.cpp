/*
 * Reads and writes whole files for the storage layer and holds the pointer to the installed
 * StorageEnv. Storage turns plain file names into paths in the data directory and passes them to
 * the free functions, which work on full paths. Reads check the opened file before taking its
 * bytes; writes go through a temporary file and a rename. Successful writes, removals and moves
 * aside are reported to the host.
 */
#include "platform/storage/storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/base/host.h"
#include "platform/base/log.h"
#include "platform/storage/storage_env.h"

namespace ff {

namespace {
StorageEnv* g_env = nullptr;
}  // namespace

// An environment must be installed before anything asks for the data directory, asset roots or
// preferences; the assert checks this only in builds without NDEBUG.
StorageEnv& StorageEnv::current() {
    assert(g_env && "no engine");
    return *g_env;
}

// Keeps a bare pointer without ownership, so the environment must outlive its use here.
void StorageEnv::install(StorageEnv* env) {
    g_env = env;
}

const std::string& Storage::dataDir() {
    return StorageEnv::current().dataDir();
}

std::string Storage::path(std::string_view fileName) {
    return dataDir() + "/" + std::string(fileName);
}

bool Storage::exists(std::string_view fileName) {
    std::error_code ec;
    return std::filesystem::exists(path(fileName), ec);
}

std::optional<std::string> Storage::read(std::string_view fileName) {
    return readFile(path(fileName));
}

bool Storage::writeAtomic(std::string_view fileName, std::string_view bytes) {
    return writeFileAtomic(path(fileName), bytes);
}

void Storage::remove(std::string_view fileName) {
    std::error_code ec;
    if (std::filesystem::remove(path(fileName), ec)) host::fileRemoved(path(fileName));
}

// An XDG_DATA_HOME that is unset, empty or relative is passed over. HOME=/home/u then gives
// /home/u/.local/share/fin-friends; without HOME the path starts at the current directory.
std::string Storage::defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return std::string(xdg) + "/fin-friends";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/fin-friends";
}

std::optional<std::string> readFile(const std::string& path) {
    std::error_code ignored;
    return readFile(path, ignored);
}

namespace {

class ReadRefusalCategory : public std::error_category {
  public:
    const char* name() const noexcept override { return "read refusal"; }
    std::string message(int value) const override {
        return static_cast<ReadRefusal>(value) == ReadRefusal::NotRegular ? "not a regular file"
                                                                          : "too large";
    }
};

// Error codes compare the category's address as well as the value, so one shared instance is
// needed for tests such as the TooLarge check in PrefsState::load.
const ReadRefusalCategory& readRefusalCategory() {
    static const ReadRefusalCategory category;
    return category;
}

constexpr std::string_view kTemporarySuffix = ".tmp";

}  // namespace

// Called implicitly wherever a ReadRefusal is assigned to or compared with a std::error_code.
std::error_code make_error_code(ReadRefusal refusal) {
    return {static_cast<int>(refusal), readRefusalCategory()};
}

// `error` is written only on failure, so judge success by the returned optional.
std::optional<std::string> readFile(const std::string& path, std::error_code& error,
                                    std::size_t maxBytes) {
    // Non-blocking, so that opening a FIFO returns at once; fstat then judges it.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error.assign(errno, std::generic_category());
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error.assign(errno, std::generic_category());
        ::close(fd);
        return std::nullopt;
    }
    // The limit itself is allowed: with maxBytes 65536, a file of 65536 bytes is read and one of
    // 65537 refused.
    if (!S_ISREG(st.st_mode) || static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        error = S_ISREG(st.st_mode) ? ReadRefusal::TooLarge : ReadRefusal::NotRegular;
        ::close(fd);
        return std::nullopt;
    }
    std::string out;
    char buf[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error.assign(errno, std::generic_category());
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
        // A file that grows while it is read is held to the same limit.
        if (out.size() > maxBytes) {
            error = ReadRefusal::TooLarge;
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return out;
}

// Must not overlap with a write in `dir`, whose temporary file has the same suffix and would be
// removed too. A directory that cannot be opened sets `ec` and ends the loop at once.
void removeLeftoverTemporaries(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.ends_with(kTemporarySuffix) || !it->is_regular_file(ec)) continue;
        if (fs::remove(it->path(), ec)) Log::info("Removed a leftover temporary file: " + name);
    }
}

bool writeFileAtomic(const std::string& path, std::string_view bytes) {
    std::string tmp = path + std::string(kTemporarySuffix);
    // A leftover temporary file is truncated and reused; a new one is readable by its owner only.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        // An interrupted write is repeated; a partial one moves `p` on and continues with the
        // rest.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // The bytes must be on disk before the rename, or a crash could leave the target's name on
    // incomplete data.
    ok = ok && ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even after a failed write.
    ok = ::close(fd) == 0 && ok;
    // Both names share a directory, so the rename replaces the target in one step. If an earlier
    // step failed, the target keeps its old content.
    if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(tmp.c_str());
    if (ok) host::fileWritten(path);
    return ok;
}

std::optional<std::string> moveAside(const std::string& path, std::error_code& error) {
    std::string aside = path + ".bad";
    // Takes the first free name: with .bad and .bad2 present, the file becomes .bad3. Earlier
    // damaged copies are thus not overwritten.
    for (int n = 2; std::filesystem::exists(aside, error); ++n)
        aside = path + ".bad" + std::to_string(n);
    std::filesystem::rename(path, aside, error);
    if (error) return std::nullopt;
    host::fileRemoved(path);
    return aside;
}

bool makeDataDir(const std::string& path) {
    std::error_code ec;
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    // Mode 0700 applies only to a directory created here; an existing one keeps its permissions.
    // EEXIST may also mean a plain file, hence the directory check below.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    return std::filesystem::is_directory(p, ec);
}

void keepDamagedAside(const std::string& path, const std::string& why) {
    // Never deleted: the player's progress may still be recoverable by hand.
    const std::string name = std::filesystem::path(path).filename().string();
    std::error_code ec;
    std::optional<std::string> aside = moveAside(path, ec);
    if (!aside) {
        Log::warning(name + " cannot be read (" + why + ") nor moved aside (" + ec.message() +
                     "); starting from the defaults");
        return;
    }
    Log::warning(name + " cannot be read (" + why + "); kept as " +
                 std::filesystem::path(*aside).filename().string() +
                 ", starting from the defaults");
}

}  // namespace ff

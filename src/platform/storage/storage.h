#pragma once
// The persistent data directory: $XDG_DATA_HOME/fin-friends (or
// ~/.local/share/fin-friends), created owner-only; overridable.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace ff {

class Storage {
  public:
    // Absolute path of the data directory.
    static const std::string& dataDir();
    static std::string path(std::string_view fileName);
    static bool exists(std::string_view fileName);
    static std::optional<std::string> read(std::string_view fileName);
    // Writes a temporary file beside the target, flushes and fsyncs it, then
    // renames it over the target, so a crash leaves the old or the new file.
    static bool writeAtomic(std::string_view fileName, std::string_view bytes);
    // Removes the file, if there is one.
    static void remove(std::string_view fileName);

    // The default location for this user (not created).
    static std::string defaultDataDir();
};

// Writes `bytes` to `path` atomically (temporary file, fsync, rename).
bool writeFileAtomic(const std::string& path, std::string_view bytes);
// Creates the directory and its parents; the last one owner-only.
bool makeDataDir(const std::string& path);
// Files read without a limit of their own stop here (a cached 4K picture fits).
inline constexpr std::size_t kMaxReadBytes = std::size_t{64} << 20;
// Reads a regular file of at most `maxBytes`, checked on the open file
// before anything is read: a link to a device, a FIFO (opened without
// blocking) or a huge file is refused, never read.
std::optional<std::string> readFile(const std::string& path);
// The same, saying why it failed in `error`: the system's reason when the
// file cannot be opened or read, or one of ReadRefusal below.
std::optional<std::string> readFile(const std::string& path, std::error_code& error,
                                    std::size_t maxBytes = kMaxReadBytes);
// Why readFile refused a file it could open. A file too large is no file of
// ours (damaged); one that is not a regular file is out of reach, like one
// that cannot be opened.
enum class ReadRefusal { NotRegular = 1, TooLarge };
std::error_code make_error_code(ReadRefusal refusal);
// Removes "<name>.tmp" files that a write cut short left in `dir`.
void removeLeftoverTemporaries(const std::string& dir);
// Renames a damaged file to "<path>.bad" (or .bad2, .bad3, ... if taken) so
// that it is never lost; the new path, or nullopt with `error` set.
std::optional<std::string> moveAside(const std::string& path, std::error_code& error);
// moveAside for a file of ours that could not be read (`why`), with one
// warning naming it and where it went; play goes on from the defaults.
void keepDamagedAside(const std::string& path, const std::string& why);

}  // namespace ff

template <>
struct std::is_error_code_enum<ff::ReadRefusal> : std::true_type {};

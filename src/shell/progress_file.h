#pragma once
// All of a child's progress in one file, to keep or to take to another
// computer: the save (coins, the tank) and the bought items. Bytes in and
// bytes out, so that each front end offers it its own way (a file in the
// documents folder, a download and an upload). The settings stay with the
// computer.
#include <optional>
#include <string>
#include <string_view>

namespace ff {

class ProgressFile {
  public:
    // A file larger than this is no progress of ours and is not read.
    static constexpr std::size_t kMaxBytes = 4u << 20;
    static constexpr const char* kFileName = "fin-friends-progress.json";
    // Kept in the data folder by a start over.
    static constexpr const char* kStartOverCopy = "progress-before-start-over.json";

    // The progress as it is now (saved first).
    static std::string exportProgress();
    // Replaces the progress with the one in `bytes` and reloads it; false,
    // with the reason in `why`, for anything but a progress file of ours
    // (nothing is changed then).
    static bool importProgress(std::string_view bytes, std::string& why);
    // Keeps a copy of the progress in the data folder, then starts afresh
    // (the settings stay); false if the copy could not be written.
    static bool startOver();

    // The desktop's place for the file: the user's documents folder
    // ($XDG_DOCUMENTS_DIR, else ~/Documents).
    static std::string desktopPath(const char* documentsDir, const char* home);
};

}  // namespace ff

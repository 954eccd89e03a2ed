#pragma once
// The save file read back as the game reads it, for tests that check what a
// played scene left on disk.
#include <optional>
#include <string>

#include "core/save_data.h"
#include "platform/storage/storage.h"

namespace ff::test {

// The coins in the save file at `path`, or -1 when it is missing or does not decode.
inline int savedCoinsIn(const std::string& path) {
    std::string why;
    std::optional<std::string> bytes = readFile(path);
    std::optional<SaveData> data = bytes ? decodeSaveData(*bytes, why) : std::nullopt;
    return data ? data->coins : -1;
}

}  // namespace ff::test

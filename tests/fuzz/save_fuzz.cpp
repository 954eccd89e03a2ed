// Feeds arbitrary bytes to the save reader. Besides not crashing, whatever
// it accepts must survive being written and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/save_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string why;
    std::optional<ff::SaveData> save =
        ff::decodeSaveData({reinterpret_cast<const char*>(data), size}, why);
    if (save) {
        std::optional<ff::SaveData> again = ff::decodeSaveData(ff::encodeSaveData(*save), why);
        if (!again || *again != *save) __builtin_trap();
    }
    return 0;
}

#pragma once
// Decodes Ogg Vorbis files back to samples, as a player's decoder would.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ff::test {

struct OggSound {
    int channels = 0;
    long sampleRate = 0;
    std::vector<std::int16_t> samples;  // interleaved
};

// Nothing when the file is not Ogg Vorbis or does not decode to its end.
std::optional<OggSound> decodeOgg(const std::string& path);

}  // namespace ff::test

#pragma once
// Reads WAV files back the way a player would: walks the chunks and checks
// that the sizes add up.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ff::test {

struct WavFile {
    std::uint16_t format = 0;  // 1 = integer PCM
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::vector<std::int16_t> samples;
};

// Nothing when the bytes are not a well-formed 16-bit WAV file.
std::optional<WavFile> parseWav(const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> readBytes(const std::string& path);

}  // namespace ff::test

/*
 * Decodes a byte buffer into a WavFile by walking its RIFF chunks from offset 12. Format fields
 * come from the fmt chunk and samples from the first data chunk, which ends the walk; other chunks
 * are stepped over. readBytes supplies the buffer when the WAV is on disk.
 */
#include "soundgen/wav_reader.h"

#include <fstream>
#include <iterator>
#include <string_view>

namespace ff::test {

namespace {

std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

bool tagAt(const std::vector<std::uint8_t>& b, std::size_t at, std::string_view tag) {
    return b.size() >= at + 4 && std::string_view(reinterpret_cast<const char*>(&b[at]), 4) == tag;
}

}  // namespace

std::optional<WavFile> parseWav(const std::vector<std::uint8_t>& b) {
    if (b.size() < 12 || !tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE")) return std::nullopt;
    // The RIFF size leaves out its own tag and size field, so a 246-byte file must store 238.
    if (le(b, 4, 4) != b.size() - 8) return std::nullopt;
    WavFile wav;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        std::uint32_t size = le(b, at + 4, 4);
        std::size_t body = at + 8;
        if (body + size > b.size()) return std::nullopt;
        if (tagAt(b, at, "fmt ") && size >= 16) {
            wav.format = static_cast<std::uint16_t>(le(b, body, 2));
            wav.channels = static_cast<std::uint16_t>(le(b, body + 2, 2));
            wav.sampleRate = le(b, body + 4, 4);
            wav.byteRate = le(b, body + 8, 4);
            wav.blockAlign = static_cast<std::uint16_t>(le(b, body + 12, 2));
            wav.bitsPerSample = static_cast<std::uint16_t>(le(b, body + 14, 2));
            haveFormat = true;
        } else if (tagAt(b, at, "data")) {
            // The format has to come first, since the samples can only be read once their width is
            // known.
            if (!haveFormat || wav.bitsPerSample != 16 || size % 2 != 0) return std::nullopt;
            for (std::size_t i = 0; i < size; i += 2)
                wav.samples.push_back(static_cast<std::int16_t>(le(b, body + i, 2)));
            return wav;
        }
        // Chunks start on even offsets: a 5-byte body at 20 is followed by one pad byte, and the
        // next chunk starts at 26.
        at = body + size + size % 2;
    }
    return std::nullopt;
}

std::vector<std::uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace ff::test

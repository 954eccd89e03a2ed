/*
 * Builds a WAV file in memory, a 44-byte header followed by 16-bit samples, and writes finished
 * byte buffers to disk. The header fields are laid down in file order, so the sequence of calls is
 * the format itself.
 */
#include "synth/wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace ff::soundgen {

namespace {

void put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    // Lowest byte first, as RIFF needs: 44100 (0xAC44) in four bytes becomes 44 AC 00 00.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void put(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const Signal& s, int sampleRate) {
    constexpr std::uint32_t kBytesPerSample = 2;
    auto dataBytes = static_cast<std::uint32_t>(s.size() * kBytesPerSample);
    auto rate = static_cast<std::uint32_t>(sampleRate);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    put(out, "RIFF");
    // Counts what follows this field, so the first 8 of the 44 header bytes are left out: 100
    // samples give 36 + 200 = 236.
    put(out, 36 + dataBytes, 4);
    put(out, "WAVEfmt ");
    put(out, 16, 4);  // format chunk size
    put(out, 1, 2);   // integer PCM
    put(out, 1, 2);   // mono
    put(out, rate, 4);
    put(out, rate * kBytesPerSample, 4);  // bytes per second
    put(out, kBytesPerSample, 2);         // bytes per frame
    put(out, 16, 2);                      // bits per sample
    put(out, "data");
    put(out, dataBytes, 4);
    for (float x : s) {
        float held = std::isnan(x) ? 0.0f : std::clamp(x, -1.0f, 1.0f);
        // Scaling by 32767 keeps both ends in range: -1 gives -32767, and 0.5 gives 16383.5,
        // rounded to 16384.
        auto v = static_cast<std::int16_t>(std::lround(held * 32767.0f));
        put(out, static_cast<std::uint16_t>(v), 2);
    }
    return out;
}

void writeWav(const std::filesystem::path& file, const Signal& s) {
    writeBytes(file, encodeWav(s));
}

void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so the check comes after it and also catches a failed
    // open or write.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace ff::soundgen

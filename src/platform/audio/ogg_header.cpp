/*
 * Works out the format and length of an Ogg Vorbis file from two reads, one at each end. The first
 * page must start with the Vorbis identification packet, which gives channels and rate; the tail
 * is then searched backwards for a granule position, which gives the length. The clip is filled
 * along the way, so it may be partly set when the result is false.
 */
#include "platform/audio/ogg_header.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace ff {
namespace {

constexpr std::size_t kPageHeader = 27;
// The largest page: its header, 255 lacing values and 255 × 255 bytes.
constexpr std::size_t kMaxPage = kPageHeader + 255 + 255 * 255;
constexpr int kMaxChannels = 8;
constexpr std::uint32_t kMaxSampleRate = 768000;

// Goes from the last, most significant byte down: 80 BB 00 00 becomes 0xBB80, which is 48000.
std::uint64_t le(const unsigned char* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
    return v;
}

bool isPageAt(const std::vector<unsigned char>& b, std::size_t at) {
    return at + kPageHeader <= b.size() && std::memcmp(b.data() + at, "OggS", 4) == 0 &&
           b[at + 4] == 0;
}

}  // namespace

bool readOggHeader(const std::string& path, AudioClip& clip, std::string& error) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    auto fail = [&](const std::string& what) {
        error = path + ": " + what;
        return false;
    };
    if (!in) return fail("cannot be read");
    const auto fileSize = static_cast<std::uint64_t>(in.tellg());
    // pos must not exceed fileSize, or the unsigned subtraction would wrap. A short file gives a
    // shorter buffer and a failed read an empty one, so callers check the size before indexing.
    auto readAt = [&](std::uint64_t pos, std::size_t n) {
        std::vector<unsigned char> b(
            static_cast<std::size_t>(std::min<std::uint64_t>(n, fileSize - pos)));
        in.seekg(static_cast<std::streamoff>(pos));
        in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()));
        if (!in) b.clear();
        return b;
    };

    // The first page holds the identification packet alone.
    const std::vector<unsigned char> first = readAt(0, kPageHeader + 255 + 30);
    if (!isPageAt(first, 0)) return fail("not an Ogg file");
    // Byte 26 counts the lacing values after the fixed header. With one of them the packet starts
    // at 27 + 1 = 28, and its fields follow the seven bytes of type and "vorbis".
    const std::size_t packet = kPageHeader + first[26];
    if (packet + 30 > first.size() || first[packet] != 1 ||
        std::memcmp(first.data() + packet + 1, "vorbis", 6) != 0)
        return fail("not Vorbis sound");
    const unsigned char* id = first.data() + packet + 7;
    clip.channels = id[4];
    const auto rate = static_cast<std::uint32_t>(le(id + 5, 4));
    if (le(id, 4) != 0 || clip.channels < 1 || clip.channels > kMaxChannels || rate < 1 ||
        rate > kMaxSampleRate)
        return fail("unsupported format");
    clip.sampleRate = static_cast<int>(rate);
    clip.bitsPerSample = 0;

    // The last page's granule position counts the samples of the stream.
    const std::uint64_t tailStart = fileSize > kMaxPage ? fileSize - kMaxPage : 0;
    const std::vector<unsigned char> tail = readAt(tailStart, kMaxPage);
    // Starts at the last place where a whole page header fits: for a tail of 1000 bytes, at is 974
    // and drops to 973 before the first test. With fewer than 27 bytes the loop is skipped.
    for (std::size_t at = tail.size() >= kPageHeader ? tail.size() - kPageHeader + 1 : 0;
         at-- > 0;) {
        if (!isPageAt(tail, at)) continue;
        const std::uint64_t granule = le(tail.data() + at + 6, 8);
        if (granule == ~std::uint64_t{0}) continue;  // a page where no packet ends
        clip.frames = granule;
        clip.length = static_cast<double>(granule) / rate;
        return true;
    }
    return fail("no length");
}

}  // namespace ff

/*
 * Turns a sound name into a shared AudioClip that describes the file without holding its samples.
 * load() chooses between the Ogg and the WAV file and finds its path; loadFile() has the matching
 * header reader fill a clip and caches it by path. Scene loading comes in through the FieldCodec,
 * which reports a failure and leaves the field null. The cache has no lock, so calls from several
 * threads must not overlap.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <map>

#include "platform/audio/ogg_header.h"
#include "platform/storage/assets.h"

namespace ff {
namespace {

std::uint32_t le16(const unsigned char* p) {
    return p[0] | (p[1] << 8);
}
// The top byte is widened before its shift, because as a promoted int a value of 0x80 or more
// would run into the sign bit. The bytes 44 AC 00 00 give 0xAC44, which is 44100.
std::uint32_t le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

constexpr std::uint32_t kFormatPcm = 1;
constexpr std::uint32_t kMaxChannels = 8;
constexpr std::uint32_t kMaxSampleRate = 768000;

// Reads the format and the data size of a RIFF WAVE file. The file is
// untrusted: every size is checked against what the file holds.
bool readWavHeader(const std::string& path, AudioClip& clip, std::string& error) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    const std::uint64_t fileSize = static_cast<std::uint64_t>(in.tellg());
    auto readAt = [&](std::uint64_t pos, unsigned char* out, std::size_t n) {
        in.seekg(static_cast<std::streamoff>(pos));
        return static_cast<bool>(
            in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n)));
    };
    auto fail = [&](const std::string& what) {
        error = path + ": " + what;
        return false;
    };
    std::array<unsigned char, 12> riff{};
    if (!readAt(0, riff.data(), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
        std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return fail("not a WAV file");
    std::uint32_t blockAlign = 0;
    bool haveFormat = false;
    // Each chunk is a four-byte tag and a little-endian size, then the body; tags other than the
    // two below are stepped over. pos has 64 bits, so adding a 32-bit size cannot wrap it, and a
    // size that leads past the end of the file just ends the loop.
    for (std::uint64_t pos = 12; pos + 8 <= fileSize;) {
        std::array<unsigned char, 8> chunk{};
        if (!readAt(pos, chunk.data(), chunk.size())) break;
        const std::uint64_t size = le32(chunk.data() + 4);
        pos += 8;
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
            std::array<unsigned char, 16> f{};
            if (size < f.size() || !readAt(pos, f.data(), f.size()))
                return fail("bad format chunk");
            std::uint32_t format = le16(f.data());
            clip.channels = static_cast<int>(le16(f.data() + 2));
            std::uint32_t rate = le32(f.data() + 4);
            blockAlign = le16(f.data() + 12);
            clip.bitsPerSample = static_cast<int>(le16(f.data() + 14));
            if (format != kFormatPcm)
                return fail("not PCM (format " + std::to_string(format) + ")");
            // Past this test the channels, the rate and blockAlign are at least 1, which the
            // divisions for the data chunk rely on. For 16-bit stereo blockAlign must be 2 * 16 /
            // 8 = 4.
            if (clip.channels < 1 || static_cast<std::uint32_t>(clip.channels) > kMaxChannels ||
                rate < 1 || rate > kMaxSampleRate ||
                (clip.bitsPerSample != 8 && clip.bitsPerSample != 16 && clip.bitsPerSample != 24 &&
                 clip.bitsPerSample != 32) ||
                blockAlign != static_cast<std::uint32_t>(clip.channels * clip.bitsPerSample / 8))
                return fail("unsupported format");
            clip.sampleRate = static_cast<int>(rate);
            haveFormat = true;
        } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
            if (!haveFormat) return fail("sound data before its format");
            // Streaming writers leave the size open; take what is there.
            std::uint64_t bytes = std::min(size, fileSize - pos);
            // An incomplete last frame is dropped. With pos at 44 in a file of 1046 bytes and a
            // stated size of 0xFFFFFFFF, bytes is 1002, and a blockAlign of 4 makes that 250
            // frames.
            clip.frames = bytes / blockAlign;
            clip.length = static_cast<double>(clip.frames) / clip.sampleRate;
            return true;
        }
        pos += size + (size & 1);  // chunks are padded to even sizes
    }
    return fail("no sound data");
}

bool endsWith(const std::string& s, std::string_view end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The file a sound of that name ships as: Ogg for long clips, else WAV.
std::string soundFile(std::string_view name) {
    const std::string ogg = "sounds/" + std::string(name) + ".ogg";
    return Assets::exists(ogg) ? ogg : "sounds/" + std::string(name) + ".wav";
}

std::map<std::string, AudioClipRef>& cache() {
    static std::map<std::string, AudioClipRef> c;
    return c;
}

}  // namespace

// A path read before gives the cached clip, still under the name it was first loaded with, and
// leaves `error` untouched. Failures are not cached, so the next call tries the file again.
AudioClipRef AudioClip::loadFile(const std::string& path, std::string name, std::string* error) {
    auto& c = cache();
    if (auto it = c.find(path); it != c.end()) return it->second;
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->path = path;
    std::string why;
    const bool read =
        endsWith(path, ".ogg") ? readOggHeader(path, *clip, why) : readWavHeader(path, *clip, why);
    if (!read) {
        if (error) *error = why;
        return nullptr;
    }
    return c[path] = std::move(clip);
}

AudioClipRef AudioClip::load(std::string_view name, std::string* error) {
    const std::string relative = soundFile(name);
    // An empty name counts as not found, without asking find() for a file that is only an
    // extension.
    auto path = name.empty() ? std::nullopt : Assets::find(relative);
    if (!path) {
        if (error) *error = "no sound '" + std::string(name) + "' (" + relative + ")";
        return nullptr;
    }
    return loadFile(*path, std::string(name), error);
}

void FieldCodec<AudioClipRef>::load(AudioClipRef& out, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    if (!j.is_string()) ctx.fail("expected a sound name");
    std::string error;
    const std::string name = j.get<std::string>();
    out = AudioClip::load(name, &error);
    if (out) return;
    // The file name is worked out again to tell two failures apart: a file that exists but gave no
    // clip is reported with the reader's reason, any other as missing.
    const std::string relative = soundFile(name);
    ctx.reportUnusable(relative, Assets::exists(relative) ? error : "missing",
                       "playing silence instead");
}

}  // namespace ff

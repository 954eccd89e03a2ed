#pragma once
// A sound asset: assets/sounds/<name>.ogg (Ogg Vorbis, the long clips) or
// <name>.wav (uncompressed PCM), looked up in every asset root, the
// generated sounds of the build included. Only the header is read here; a
// front end decodes the file when it plays it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/field_codec.h"

namespace ff {

struct AudioClip {
    std::string name;  // "WinSound"
    std::string path;  // the file found
    int channels = 0;
    int sampleRate = 0;     // frames per second
    int bitsPerSample = 0;  // 8, 16, 24 or 32; 0 for compressed sound
    std::uint64_t frames = 0;
    double length = 0;  // seconds

    // The clip of that name, read once and then shared; nullptr with the
    // reason in `error` when the file is missing or is neither a PCM WAV
    // nor an Ogg Vorbis file.
    static std::shared_ptr<const AudioClip> load(std::string_view name,
                                                 std::string* error = nullptr);
    // The same for a file anywhere (tests, tools).
    static std::shared_ptr<const AudioClip> loadFile(const std::string& path, std::string name,
                                                     std::string* error = nullptr);
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

// "WinSound" or null; a name without a readable clip loads as no clip (it
// plays silence), with a warning.
template <>
struct FieldCodec<AudioClipRef> {
    static void load(AudioClipRef& out, const nlohmann::json& j, LoadContext& ctx);
};

}  // namespace ff

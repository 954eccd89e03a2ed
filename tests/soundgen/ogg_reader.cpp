/*
 * Decodes a whole Ogg Vorbis file into memory with libvorbisfile, giving up on the first read
 * error.
 */
#include "soundgen/ogg_reader.h"

#include <vorbis/vorbisfile.h>

namespace ff::test {

std::optional<OggSound> decodeOgg(const std::string& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return std::nullopt;
    OggSound sound;
    const vorbis_info* info = ov_info(&file, -1);
    sound.channels = info->channels;
    sound.sampleRate = info->rate;
    char buffer[8192];
    int section = 0;
    long n;
    // ov_read returns bytes, so n / 2 counts 16-bit samples over both channels of a stereo file; 0
    // means the end.
    while ((n = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section)) > 0) {
        const auto* s = reinterpret_cast<const std::int16_t*>(buffer);
        sound.samples.insert(sound.samples.end(), s, s + n / 2);
    }
    ov_clear(&file);
    if (n < 0) return std::nullopt;
    return sound;
}

}  // namespace ff::test

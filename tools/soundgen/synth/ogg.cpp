/*
 * Encodes a mono signal as a complete Ogg Vorbis file in memory. Samples go into the Vorbis
 * analyser block by block; finished packets are gathered into Ogg pages, whose bytes are appended
 * to the output. The three header packets must go in before any audio, and a zero-length write
 * must close the input before the last pages are flushed. One struct owns the library state for
 * the whole run.
 */
#include "synth/ogg.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ff::soundgen {

namespace {

// Good enough for a tablet's speaker at about a tenth of the PCM size.
constexpr float kQuality = 0.4f;
constexpr int kSerial = 0x46460001;
constexpr std::size_t kBlock = 4096;

// A page only points into the stream's own memory, so its bytes are copied before the next call on
// that stream.
void append(std::vector<std::uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// The encoder's state, released however encoding ends.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;

    explicit Encoder(int sampleRate) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, 1, sampleRate, kQuality) != 0) {
            // The destructor does not run when a constructor throws, so the one part set up so far
            // is cleared by hand.
            vorbis_info_clear(&info);
            throw std::runtime_error("the Vorbis encoder refuses the rate");
        }
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, kSerial);
    }
    ~Encoder() {
        // Torn down in reverse order of setup, because the block refers to the dsp state and that
        // to the info.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // Moves every finished packet into the stream and its pages into `out`.
    void drain(std::vector<std::uint8_t>& out) {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // With no packet passed here, the result goes through the bitrate stage, which hands
            // packets back in the inner loop.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) > 0) append(out, page);
            }
        }
    }
};

}  // namespace

std::vector<std::uint8_t> encodeOgg(const Signal& s, int sampleRate) {
    Encoder e(sampleRate);
    std::vector<std::uint8_t> out;
    ogg_packet id, comments, codebooks;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &id, &comments, &codebooks);
    ogg_stream_packetin(&e.stream, &id);
    ogg_stream_packetin(&e.stream, &comments);
    ogg_stream_packetin(&e.stream, &codebooks);
    ogg_page page;
    // The audio starts on a page of its own, as decoders expect.
    while (ogg_stream_flush(&e.stream, &page) > 0) append(out, page);

    for (std::size_t at = 0; at < s.size(); at += kBlock) {
        // The last block may be short: 10000 samples go in as 4096, 4096 and 1808.
        const std::size_t n = std::min(kBlock, s.size() - at);
        float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
        for (std::size_t i = 0; i < n; ++i) {
            const float x = s[at + i];
            // A NaN would pass through the clamp unchanged, so it is turned into silence first.
            buffer[0][i] = std::isnan(x) ? 0.0f : std::clamp(x, -1.0f, 1.0f);
        }
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
        e.drain(out);
    }
    // Zero samples mean the end of input: the encoder then releases what it still holds and marks
    // the last packet as the stream's end.
    vorbis_analysis_wrote(&e.dsp, 0);
    e.drain(out);
    while (ogg_stream_flush(&e.stream, &page) > 0) append(out, page);
    return out;
}

}  // namespace ff::soundgen

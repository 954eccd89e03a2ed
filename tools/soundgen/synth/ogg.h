#pragma once
// Mono Ogg Vorbis files, for the clips too long to ship as PCM.
#include <cstdint>
#include <vector>

#include "synth/signal.h"

namespace ff::soundgen {

// The whole file. The same signal gives the same bytes: the stream's serial
// number is fixed and no tag says when it was made.
std::vector<std::uint8_t> encodeOgg(const Signal& s, int sampleRate = kSampleRate);

}  // namespace ff::soundgen

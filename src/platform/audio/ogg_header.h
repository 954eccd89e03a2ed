#pragma once
// What an Ogg Vorbis file holds, read from its first and last pages without
// decoding it: the channels, the rate and the length.
#include <string>

namespace ff {

struct AudioClip;

// Fills `clip`'s format and length from the file at `path`; false, with
// `error` saying why, when it is not an Ogg Vorbis file. The file is
// untrusted: every size is checked against what it holds.
bool readOggHeader(const std::string& path, AudioClip& clip, std::string& error);

}  // namespace ff

/*
 * Turns the bytes of a gettext catalogue into a map from source text to translation. read() checks
 * the file's kind and size before loading it, then hands the bytes to parse(), which checks the
 * header and the extent of both string tables before walking them in step. One bad entry rejects
 * the whole catalogue, so callers never get half of one. The texts are copied into the map, and
 * the input may go away afterwards.
 */
#include "platform/services/mo_catalogue.h"

#include <sys/stat.h>

#include <cstdint>
#include <fstream>

namespace ff {
namespace {

constexpr std::uint32_t kMagic = 0x950412de;
// The magic number as it reads when the file was written in the other byte order.
constexpr std::uint32_t kSwappedMagic = 0xde120495;

class Words {
  public:
    Words(std::string_view bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}

    // The 32-bit word at byte `at`; the caller has checked the range.
    std::uint32_t at(std::uint64_t at) const {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data() + at);
        // Built byte by byte, low byte first, so neither the host's byte order nor alignment
        // matters.
        std::uint32_t v = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                          std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
        return swapped_ ? __builtin_bswap32(v) : v;
    }
    bool fits(std::uint64_t offset, std::uint64_t length) const {
        // Subtracting after the first test avoids a sum that could wrap round.
        return offset <= bytes_.size() && length <= bytes_.size() - offset;
    }
    // String `i` of the table at `table`: its text up to the first NUL (a
    // plural entry keeps its forms after it), or nullopt when it lies
    // outside the file.
    std::optional<std::string_view> string(std::uint64_t table, std::uint64_t i) const {
        // A table entry is two words, length then offset, so entry 3 starts 24 bytes in.
        std::uint64_t length = at(table + 8 * i), offset = at(table + 8 * i + 4);
        // The length leaves out the closing NUL, hence one byte more in the range check.
        if (!fits(offset, length + 1) || bytes_[offset + length] != '\0') return std::nullopt;
        std::string_view s = bytes_.substr(offset, length);
        // An entry of "fish", NUL, "fishes" has length 11 and gives "fish".
        return s.substr(0, s.find('\0'));
    }

  private:
    std::string_view bytes_;
    bool swapped_;
};

}  // namespace

std::optional<MoCatalogue> MoCatalogue::parse(std::string_view bytes, std::string& why) {
    if (bytes.size() < 20) {
        why = "too short for a catalogue";
        return std::nullopt;
    }
    const std::uint32_t magic = Words(bytes, false).at(0);
    if (magic != kMagic && magic != kSwappedMagic) {
        why = "not a compiled catalogue";
        return std::nullopt;
    }
    const Words words(bytes, magic == kSwappedMagic);
    // The upper half is the major revision: 0 and 1 are accepted with any minor one.
    if (words.at(4) >> 16 > 1) {
        why = "catalogue revision not understood";
        return std::nullopt;
    }
    // Held in 64 bits, so a huge count times 8 cannot wrap and pass the check below. That check is
    // also what lets string() read its table entries unchecked.
    const std::uint64_t count = words.at(8), originals = words.at(12), translations = words.at(16);
    if (!words.fits(originals, count * 8) || !words.fits(translations, count * 8)) {
        why = "string tables outside the file";
        return std::nullopt;
    }
    MoCatalogue catalogue;
    for (std::uint64_t i = 0; i < count; ++i) {
        auto original = words.string(originals, i);
        auto translation = words.string(translations, i);
        if (!original || !translation) {
            why = "text " + std::to_string(i) + " outside the file";
            return std::nullopt;
        }
        // When an original occurs twice, emplace keeps the first.
        if (!original->empty() && !translation->empty())
            catalogue.texts_.emplace(*original, *translation);
    }
    return catalogue;
}

std::optional<MoCatalogue> MoCatalogue::read(const std::string& path, std::string& why) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        why = kNoFile;
        return std::nullopt;
    }
    if (static_cast<std::uint64_t>(info.st_size) > kMaxBytes) {
        why = "too large for a catalogue";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    // One byte more than the size seen tells a file that grew since.
    std::string bytes(static_cast<std::size_t>(info.st_size) + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Reaching the end early is the normal case and sets the stream's fail bit, so only bad() is
    // tested: a 100-byte file is asked for 101 and gives 100.
    if (!in.is_open() || in.bad() || in.gcount() > info.st_size) {
        why = "unreadable";
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return parse(bytes, why);
}

const std::string* MoCatalogue::find(std::string_view text) const {
    // The pointer leads into the map and lasts no longer than this catalogue; tr() copies the text
    // while holding its lock.
    auto it = texts_.find(std::string(text));
    return it == texts_.end() ? nullptr : &it->second;
}

}  // namespace ff

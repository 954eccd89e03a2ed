#pragma once
// A compiled gettext catalogue (.mo), read whole into memory: the one
// lookup of translated texts on every platform.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ff {

class MoCatalogue {
  public:
    // Our catalogues are a few kilobytes; anything far larger is not one.
    static constexpr std::size_t kMaxBytes = 4u << 20;
    // What read() says when there is no file at the path.
    static constexpr std::string_view kNoFile = "no catalogue file";

    // The catalogue in `bytes`, or nullopt with `why` set when they are not
    // a well-formed .mo file (either byte order).
    static std::optional<MoCatalogue> parse(std::string_view bytes, std::string& why);
    // Reads `path`, which must be a regular file of at most kMaxBytes.
    static std::optional<MoCatalogue> read(const std::string& path, std::string& why);

    // The translation of `text`, or nullptr. An entry with plural forms is
    // found by its singular and gives its first form; the header (the
    // empty text) and empty translations are not entries.
    const std::string* find(std::string_view text) const;
    std::size_t size() const { return texts_.size(); }

  private:
    std::unordered_map<std::string, std::string> texts_;
};

}  // namespace ff

#pragma once
// A sound the code plays directly, by its name in the catalog:
//   const SoundName kCoinJingle{"CoinJingle"};
//   sound->play(kCoinJingle);
// Every one made is listed, so that `make check-assets` fails on a name the
// code plays that assets/catalog.json does not list.
#include <string_view>
#include <vector>

namespace ff {

class SoundName {
  public:
    // A literal: the name is kept, not copied.
    explicit SoundName(const char* name) : name_(name) { made().push_back(name_); }
    std::string_view name() const { return name_; }

    // The names of every SoundName of the linked code.
    static const std::vector<std::string_view>& used() { return made(); }

  private:
    static std::vector<std::string_view>& made() {
        static std::vector<std::string_view> names;
        return names;
    }
    std::string_view name_;
};

}  // namespace ff

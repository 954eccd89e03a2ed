#pragma once
// How labels show their text in the player's language. The services room
// installs its translation here (registerPlatformTypes), so this room needs
// nothing above it; until then a label shows its text as written.
#include <string>
#include <string_view>

namespace ff {

struct TextLookup {
    std::string (*translate)(std::string_view text) = nullptr;
    // Changes whenever the language does, so labels look their text up again.
    unsigned (*generation)() = nullptr;
};

void installTextLookup(TextLookup lookup);
const TextLookup& textLookup();

}  // namespace ff

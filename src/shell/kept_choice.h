#pragma once
// A setting of the parents' corner that is one of a few minute counts, kept
// in the preferences; anything else found there reads as the first choice.
#include <span>

namespace ff {

int keptChoice(const char* key, std::span<const int> choices);
// The choice after the kept one (after the last, the first), kept at once.
void keepNextChoice(const char* key, std::span<const int> choices);

}  // namespace ff

#include "shell/kept_choice.h"

#include <algorithm>

#include "platform/storage/prefs.h"

namespace ff {

int keptChoice(const char* key, std::span<const int> choices) {
    const int kept = Prefs::getInt(key, choices.front());
    return std::ranges::find(choices, kept) != choices.end() ? kept : choices.front();
}

void keepNextChoice(const char* key, std::span<const int> choices) {
    const auto at = std::ranges::find(choices, keptChoice(key, choices));
    Prefs::setInt(key, at + 1 == choices.end() ? choices.front() : at[1]);
    Prefs::flush();
}

}  // namespace ff

/*
 * Reads and advances a setting limited to a list of choices, which must not be empty because its
 * front is the fallback.
 */
#include "shell/kept_choice.h"

#include <algorithm>

#include "platform/storage/prefs.h"

namespace ff {

int keptChoice(const char* key, std::span<const int> choices) {
    const int kept = Prefs::getInt(key, choices.front());
    return std::find(choices.begin(), choices.end(), kept) != choices.end() ? kept
                                                                            : choices.front();
}

void keepNextChoice(const char* key, std::span<const int> choices) {
    const auto at = std::find(choices.begin(), choices.end(), keptChoice(key, choices));
    // With choices 0, 15, 30, a kept 15 becomes 30 and 30 wraps to 0.
    Prefs::setInt(key, at + 1 == choices.end() ? choices.front() : at[1]);
    Prefs::flush();
}

}  // namespace ff

/*
 * Keeps a rolling list of payment times as text in the preferences. usedUp only reads it, while
 * recordPaid writes back the recent times plus the new one, which is when expired ones leave the
 * storage.
 */
#include "shell/free_coins_limit.h"

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "platform/storage/prefs.h"

namespace ff::free_coins {
namespace {

long long now() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// The payments of the last hour; older ones, and anything unreadable, drop out.
std::vector<long long> recent() {
    std::istringstream in(Prefs::getString(kPaidKey));
    std::vector<long long> times;
    // With now() at 10000, since is 6400: a payment made at 6400 has expired, one at 6401 still
    // counts.
    const long long since = now() - kWindowSeconds;
    for (long long t; in >> t;)
        if (t > since) times.push_back(t);
    return times;
}

}  // namespace

bool usedUp(int perHour) {
    return static_cast<long long>(recent().size()) >= perHour;
}

void recordPaid() {
    std::vector<long long> times = recent();
    times.push_back(now());
    std::string text;
    for (long long t : times) text += (text.empty() ? "" : " ") + std::to_string(t);
    Prefs::setString(kPaidKey, text);
}

}  // namespace ff::free_coins

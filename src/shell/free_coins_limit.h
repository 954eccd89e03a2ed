#pragma once
// How often the free-coins card pays: at most a few times in any hour, so
// that coins keep their worth (a cleaning earns 10, the card 100). The times
// it paid are kept in the preferences, so a restart does not reset them.
namespace ff::free_coins {

inline constexpr const char* kPaidKey = "freeCoinsPaid";  // seconds since the epoch, spaced
inline constexpr long long kWindowSeconds = 60 * 60;

// Whether `perHour` payments were made within the last hour.
bool usedUp(int perHour);
// Counts a payment now.
void recordPaid();

}  // namespace ff::free_coins

#include "doctor/patient_round.h"

#include <array>

namespace ff::patient_round {

namespace {
// Kept while the game runs, not saved: a new day is a new round.
std::array<bool, kPatients>& treatedList() {
    static std::array<bool, kPatients> list{};
    return list;
}
bool known(int patient) {
    return patient >= 1 && patient <= kPatients;
}
}  // namespace

void markTreated(int patient) {
    if (known(patient)) treatedList()[static_cast<std::size_t>(patient - 1)] = true;
}

bool treated(int patient) {
    return known(patient) && treatedList()[static_cast<std::size_t>(patient - 1)];
}

bool allTreated() {
    return nextUntreated(0) == 0;
}

int nextUntreated(int patient) {
    for (int step = 1; step <= kPatients; ++step) {
        int next = (patient + step - 1) % kPatients + 1;
        if (!treated(next)) return next;
    }
    return 0;
}

void startAfresh() {
    treatedList().fill(false);
}

}  // namespace ff::patient_round

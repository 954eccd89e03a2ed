/*
 * Keeps one treated flag per patient in a static list that these functions share. Patients are
 * numbered from 1, the list from 0.
 */
#include "doctor/patient_round.h"

#include <vector>

namespace ff::patient_round {

namespace {
// Kept while the game runs, not saved: a new day is a new round.
std::vector<bool>& treatedList() {
    static std::vector<bool> list;
    return list;
}
bool known(int patient) {
    return patient >= 1 && patient <= patients();
}
}  // namespace

void setPatients(int count) {
    if (count < 0 || count == patients()) return;
    treatedList().assign(static_cast<std::size_t>(count), false);
}

int patients() {
    return static_cast<int>(treatedList().size());
}

void markTreated(int patient) {
    if (known(patient)) treatedList()[static_cast<std::size_t>(patient - 1)] = true;
}

bool treated(int patient) {
    return known(patient) && treatedList()[static_cast<std::size_t>(patient - 1)];
}

bool allTreated() {
    // With no patients the search finds none, so this is true.
    return nextUntreated(0) == 0;
}

int nextUntreated(int patient) {
    const int count = patients();
    for (int step = 1; step <= count; ++step) {
        // With 3 patients, after patient 3 the first step gives (3 + 1 - 1) % 3 + 1 = 1; the last
        // step comes back to `patient` itself.
        int next = (patient + step - 1) % count + 1;
        if (!treated(next)) return next;
    }
    return 0;
}

void startAfresh() {
    treatedList().assign(treatedList().size(), false);
}

}  // namespace ff::patient_round

#pragma once
// Who has been treated in this run of the game: the carousel marks them,
// the patient-choice button shows the next one, and a round ends when all
// are well.
#include <cstddef>

namespace ff::patient_round {

inline constexpr int kPatients = 5;

// `patient` is 1 to kPatients; others are ignored.
void markTreated(int patient);
bool treated(int patient);
bool allTreated();
// The first untreated patient after `patient`, going round; 0 when none is.
int nextUntreated(int patient);
void startAfresh();

}  // namespace ff::patient_round

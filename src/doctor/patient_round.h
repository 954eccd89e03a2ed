#pragma once
// Who has been treated in this run of the game: the carousel marks them,
// the patient-choice button shows the next one, and a round ends when all
// are well. The round is as long as the scene has patients.
#include <cstddef>

namespace ff::patient_round {

// The scene's patient count; a different count than before starts afresh.
void setPatients(int count);
int patients();

// `patient` is 1 to patients(); others are ignored.
void markTreated(int patient);
bool treated(int patient);
bool allTreated();
// The first untreated patient after `patient`, going round; 0 when none is.
int nextUntreated(int patient);
void startAfresh();

}  // namespace ff::patient_round

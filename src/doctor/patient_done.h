#pragma once
// The end of a patient's treatment, shared by the doctor tools: the tool
// whose finished item brings LevelManager::itemsUsedCounter to itemsRequired
// runs it once.

namespace ff {

// In this order: "WinSound", the success particles, the doctor reward added
// to GlobalVariables::coins and shown on the coin label, the "Success!"
// dialog on the MenuManager of "Canvas", and "Canvas/DoctorTutorial" hidden.
// A missing scene piece is logged and skipped; the coins are still awarded.
void patientDone();

}  // namespace ff

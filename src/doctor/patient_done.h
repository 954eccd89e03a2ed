#pragma once
// The end of a patient's treatment, shared by the doctor tools: the tool
// whose finished item brings LevelManager::itemsUsedCounter to itemsRequired
// runs it once.
#include <string_view>

namespace ff {

// The doctor reward added to GlobalVariables::coins and shown on the coin
// label, then the "Success!" dialog on the MenuManager of "Canvas".
void awardDoctorCoins();

// In this order: `sound`, the success particles, the coin award, and
// "Canvas/DoctorTutorial" hidden. A missing scene piece is logged and
// skipped; the coins are still awarded.
void patientDone(std::string_view sound = "WinSound");

}  // namespace ff

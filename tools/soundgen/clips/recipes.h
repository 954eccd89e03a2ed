#pragma once
// One function per clip of the game; each makes the raw sound, which the
// catalog then masters.
#include "synth/signal.h"

namespace ff::soundgen {

// Water (water.cpp)
Signal getWater();
Signal pourWater();
Signal shower();
Signal splash();

// Cleaning the tank (cleaning.cpp)
Signal digSand();
Signal soapingGlass();
Signal sponge();
Signal spray();
Signal dryer();

// The fish doctor's tools (doctor_tools.cpp, doctor_care.cpp)
Signal laser();
Signal thermometer();
Signal scissors();
Signal poppingHook();
Signal hammering();
Signal electroshock();
Signal creme();
Signal powder();

// Buttons and rewards (interface.cpp)
Signal buttonClick();
Signal itemLocked();
Signal winSound();
Signal bigParticle();

// Answers to actions and rewards (feedback.cpp)
Signal pickUp();
Signal drop();
Signal appear();
Signal fishTrash();
Signal tankClear();
Signal tankFull();
Signal coinJingle();
Signal fanfare();
Signal splashOpening();

// Music loops (menu_music.cpp, gameplay_music.cpp)
Signal menuMusic();
Signal gameplayMusic();

}  // namespace ff::soundgen

// The main menu's tune: slow and dreamy, in C major.
#include "clips/music.h"
#include "clips/recipes.h"
#include "synth/instruments.h"

namespace ff::soundgen {

Signal menuMusic() {
    const Bar c{48, {60, 64, 67}}, am{45, {57, 60, 64}}, f{41, {57, 60, 65}}, g{43, {55, 59, 62}};
    const std::vector<Bar> bars{c, am, f, g, c, am, f, g};
    std::vector<Note> tune = line({{76, 1}, {79, 1}, {81, 1}, {79, 1},               // C
                                   {76, 2}, {72, 1}, {74, 1},                        // Am
                                   {69, 1}, {72, 1}, {77, 1}, {76, 1},               // F
                                   {74, 3}, {0, 1},                                  // G
                                   {76, 1}, {79, 1}, {84, 1}, {83, 0.5}, {81, 0.5},  // C
                                   {81, 2}, {79, 1}, {76, 1},                        // Am
                                   {77, 1}, {76, 1}, {74, 1}, {72, 1},               // F
                                   {74, 2}, {71, 1}, {74, 1}},                       // G
                                  0.8);
    return loopOf(
        {96.0}, bars.size(),
        {{tune, bell, 0.4},
         {arpeggiate(bars, {{0, 0, 1, 0.6}, {1, 1, 1, 0.45}, {2, 2, 1, 0.55}, {3, 1, 1, 0.4}}),
          marimba, 0.3},
         {bassLine(bars, {{0, 0, 2, 0.8}, {2, 7, 2, 0.6}}), bass, 0.35},
         {sustain(bars, 0.5), pad, 0.08}},
        {0.6, 0.4, 0.25});
}

}  // namespace ff::soundgen

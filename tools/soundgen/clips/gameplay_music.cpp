// The tune while playing: bouncier, in G major.
#include "clips/music.h"
#include "clips/recipes.h"
#include "synth/instruments.h"

namespace ff::soundgen {

Signal gameplayMusic() {
    const Bar g{43, {59, 62, 67}}, d{38, {57, 62, 66}}, em{40, {59, 64, 67}}, c{36, {60, 64, 67}};
    const std::vector<Bar> bars{g, d, em, c, g, d, c, d, em, c, g, d};
    std::initializer_list<std::pair<int, double>> tune{
        {83, 1},   {86, 0.5}, {83, 0.5}, {79, 1},   {81, 1},             // G
        {81, 1},   {78, 0.5}, {81, 0.5}, {86, 2},                        // D
        {83, 1},   {79, 0.5}, {83, 0.5}, {88, 1},   {86, 1},             // Em
        {84, 1},   {79, 0.5}, {76, 0.5}, {79, 2},                        // C
        {83, 1},   {86, 0.5}, {83, 0.5}, {79, 1},   {83, 1},             // G
        {81, 1},   {78, 1},   {81, 1},   {86, 1},                        // D
        {88, 1},   {86, 0.5}, {84, 0.5}, {79, 1},   {76, 1},             // C
        {78, 1},   {81, 1},   {86, 2},                                   // D
        {79, 0.5}, {81, 0.5}, {83, 1},   {83, 0.5}, {81, 0.5}, {79, 1},  // Em
        {76, 0.5}, {79, 0.5}, {84, 1},   {84, 0.5}, {83, 0.5}, {81, 1},  // C
        {83, 1},   {86, 1},   {91, 2},                                   // G
        {81, 1},   {83, 1},   {81, 0.5}, {78, 0.5}, {74, 1}};            // D
    // The tune on marimba an octave down, with a bell an octave up for shine.
    return loopOf(
        {118.0}, bars.size(),
        {{line(tune, 0.85, -12), marimba, 0.45},
         {line(tune, 0.6), bell, 0.12},
         {arpeggiate(bars, {{0, 0, 0.5, 0.5},
                            {0.5, 1, 0.5, 0.35},
                            {1, 2, 0.5, 0.45},
                            {1.5, 1, 0.5, 0.35},
                            {2, 0, 0.5, 0.5},
                            {2.5, 1, 0.5, 0.35},
                            {3, 2, 0.5, 0.45},
                            {3.5, 1, 0.5, 0.35}}),
          marimba, 0.22},
         {bassLine(bars,
                   {{0, 0, 1, 0.9}, {1.5, 12, 0.5, 0.5}, {2, 7, 1, 0.8}, {3.5, 12, 0.5, 0.45}}),
          bass, 0.35},
         {sustain(bars, 0.5), pad, 0.05},
         {bassLine(
              bars,
              {{0.5, 0, 0.1, 0.6}, {1.5, 0, 0.1, 0.4}, {2.5, 0, 0.1, 0.6}, {3.5, 0, 0.1, 0.4}}),
          shaker, 0.08}},
        {0.5, 0.4, 0.18});
}

}  // namespace ff::soundgen

// The main menu's tune: slow and dreamy, in C major. Three sections of
// eight bars, so a child who stays a while hears it change: the tune on
// bells, a gentler middle on marimba, then the tune again low with a bell
// answering it.
#include "clips/music.h"
#include "clips/recipes.h"
#include "synth/instruments.h"

namespace ff::soundgen {

// Lays the loop out as lists of notes timed in beats and leaves the sound to `loopOf`. The
// melodies are written by hand, while the chords and bass are worked out from the bar lists, so
// changing a bar's harmony means checking the melody over it too.
Signal menuMusic() {
    // Chord tones run from low to high and stay within keys 55 to 67, so f, em and dm do not start
    // on their root and the harmony moves by small steps. Their order matters, because a pattern's
    // `pick` counts along it.
    const Bar c{48, {60, 64, 67}}, am{45, {57, 60, 64}}, f{41, {57, 60, 65}}, g{43, {55, 59, 62}},
        em{40, {55, 59, 64}}, dm{38, {57, 62, 65}};
    // The closing g leads back to c, where the loop begins again.
    const std::vector<Bar> verse{c, am, f, g, c, am, f, g};
    const std::vector<Bar> middle{f, g, em, am, dm, g, c, c};
    const std::vector<Bar> bars = joined({verse, middle, verse});
    // 32 beats. Each melody below has to add up to this, rests included, since nothing stretches
    // or cuts it to fit.
    constexpr double kSection = 8 * kBeatsPerBar;
    // Kept as bare keys and beats because it is used twice: `line` sets the velocity and the
    // octave each time.
    std::initializer_list<std::pair<int, double>> tune{{76, 1},   {79, 1}, {81, 1}, {79, 1},  // C
                                                       {76, 2},   {72, 1}, {74, 1},           // Am
                                                       {69, 1},   {72, 1}, {77, 1}, {76, 1},  // F
                                                       {74, 3},   {0, 1},                     // G
                                                       {76, 1},   {79, 1}, {84, 1}, {83, 0.5},
                                                       {81, 0.5},                             // C
                                                       {81, 2},   {79, 1}, {76, 1},           // Am
                                                       {77, 1},   {76, 1}, {74, 1}, {72, 1},  // F
                                                       {74, 2},   {71, 1}, {74, 1}};          // G
    // Counted from beat 0 like the other melodies; `shifted` moves it to the middle section below.
    std::vector<Note> gentle = line({{72, 2},
                                     {74, 1},
                                     {77, 1},  // F
                                     {79, 3},
                                     {0, 1},  // G
                                     {79, 1},
                                     {76, 1},
                                     {71, 2},  // Em
                                     {72, 3},
                                     {0, 1},  // Am
                                     {74, 1},
                                     {77, 1},
                                     {81, 2},  // Dm
                                     {79, 1},
                                     {77, 1},
                                     {74, 2},  // G
                                     {76, 4},  // C
                                     {72, 3},
                                     {0, 1}},  // C
                                    0.7);
    // The bell's answer in the last section: a note where the tune rests.
    std::vector<Note> answer = line({{0, 3},
                                     {88, 1},
                                     {0, 3},
                                     {86, 1},
                                     {0, 3},
                                     {84, 1},
                                     {0, 3},
                                     {83, 1},
                                     {0, 3},
                                     {88, 1},
                                     {0, 3},
                                     {84, 1},
                                     {0, 3},
                                     {81, 1},
                                     {0, 3},
                                     {79, 1}},
                                    0.5);
    // One note a beat, up the chord and back: 60, 64, 67, 64 on c.
    const std::vector<Step> rolling{
        {0, 0, 1, 0.6}, {1, 1, 1, 0.45}, {2, 2, 1, 0.55}, {3, 1, 1, 0.4}};
    // Pick 3 is the first chord tone an octave up, so f gives 57 for two beats, then 69.
    const std::vector<Step> rocking{{0, 0, 2, 0.5}, {2, 3, 2, 0.45}};
    // 24 bars of four beats at 96 beats a minute last 60 seconds. The empty middle section still
    // takes its 32 beats, so the low tune enters at beat 64. The answer is shifted there as well
    // and sounds on the last beat of each bar: 67, 71 and so on.
    return loopOf(
        {96.0}, bars.size(),
        {{inTurn({{line(tune, 0.8), kSection}, {{}, kSection}, {line(tune, 0.8, -12), kSection}}),
          bell, 0.4},
         {shifted(gentle, kSection), marimba, 0.42},
         {shifted(answer, 2 * kSection), bell, 0.25},
         {inTurn({{arpeggiate(verse, rolling), kSection},
                  {arpeggiate(middle, rocking), kSection},
                  {arpeggiate(verse, rolling), kSection}}),
          marimba, 0.3},
         {bassLine(bars, {{0, 0, 2, 0.8}, {2, 7, 2, 0.6}}), bass, 0.35},
         {sustain(bars, 0.5), pad, 0.08}},
        {0.6, 0.4, 0.25});
}

}  // namespace ff::soundgen

// The tune while playing: bouncier, in G major. The twelve-bar tune, an
// eight-bar middle that rests the tune and lets the bass walk, then the tune
// again with the bell in front, so a long game does not go round one phrase.
#include "clips/music.h"
#include "clips/recipes.h"
#include "synth/instruments.h"

namespace ff::soundgen {

Signal gameplayMusic() {
    const Bar g{43, {59, 62, 67}}, d{38, {57, 62, 66}}, em{40, {59, 64, 67}}, c{36, {60, 64, 67}},
        bm{35, {59, 62, 66}}, am{33, {57, 60, 64}};
    const std::vector<Bar> verse{g, d, em, c, g, d, c, d, em, c, g, d};
    const std::vector<Bar> middle{c, d, bm, em, am, d, g, g};
    const std::vector<Bar> bars = joined({verse, middle, verse});
    constexpr double kVerse = 12 * kBeatsPerBar, kMiddle = 8 * kBeatsPerBar;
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
    // The middle: a call on marimba, answered a bar later.
    std::vector<Note> call = line({{76, 1}, {79, 1},   {84, 2},             // C
                                   {81, 1}, {78, 1},   {74, 2},             // D
                                   {78, 1}, {81, 1},   {86, 2},             // Bm
                                   {83, 3}, {0, 1},                         // Em
                                   {84, 1}, {83, 1},   {81, 1},   {76, 1},  // Am
                                   {78, 1}, {81, 1},   {84, 1},   {86, 1},  // D
                                   {83, 1}, {86, 0.5}, {83, 0.5}, {79, 2},  // G
                                   {79, 3}, {0, 1}},                        // G
                                  0.8, -12);
    const std::vector<Step> eighths{{0, 0, 0.5, 0.5},    {0.5, 1, 0.5, 0.35}, {1, 2, 0.5, 0.45},
                                    {1.5, 1, 0.5, 0.35}, {2, 0, 0.5, 0.5},    {2.5, 1, 0.5, 0.35},
                                    {3, 2, 0.5, 0.45},   {3.5, 1, 0.5, 0.35}};
    const std::vector<Step> bounce{
        {0, 0, 1, 0.9}, {1.5, 12, 0.5, 0.5}, {2, 7, 1, 0.8}, {3.5, 12, 0.5, 0.45}};
    const std::vector<Step> walk{{0, 0, 1, 0.85}, {1, 4, 1, 0.6}, {2, 7, 1, 0.75}, {3, 9, 1, 0.6}};
    const std::vector<Step> shake{
        {0.5, 0, 0.1, 0.6}, {1.5, 0, 0.1, 0.4}, {2.5, 0, 0.1, 0.6}, {3.5, 0, 0.1, 0.4}};
    const auto sections = [&](std::vector<Note> a, std::vector<Note> b, std::vector<Note> a2) {
        return inTurn({{std::move(a), kVerse}, {std::move(b), kMiddle}, {std::move(a2), kVerse}});
    };
    // The tune on marimba an octave down, with a bell an octave up for shine;
    // after the middle the bell leads.
    return loopOf(
        {118.0}, bars.size(),
        {{sections(line(tune, 0.85, -12), call, line(tune, 0.6, -12)), marimba, 0.45},
         {sections(line(tune, 0.6), {}, line(tune, 0.85)), bell, 0.18},
         {sections(arpeggiate(verse, eighths), arpeggiate(middle, eighths),
                   arpeggiate(verse, eighths)),
          marimba, 0.22},
         {sections(bassLine(verse, bounce), bassLine(middle, walk), bassLine(verse, bounce)), bass,
          0.35},
         {sustain(bars, 0.5), pad, 0.05},
         {bassLine(bars, shake), shaker, 0.08}},
        {0.5, 0.4, 0.18});
}

}  // namespace ff::soundgen

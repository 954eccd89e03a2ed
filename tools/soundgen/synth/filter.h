#pragma once
// Resonant filters (a state-variable filter that stays well-behaved while
// its cutoff moves) and whole-signal helpers.
#include <initializer_list>

#include "synth/signal.h"

namespace ff::soundgen {

inline constexpr double kFlatQ = 0.7071;

enum class Pass { Low, Band, High };

// One filter of a chain.
struct Stage {
    Pass pass;
    double cutoff;
    double q = kFlatQ;
};

// Filters `s`; with Edge::Wrap `s` is a loop and is filtered as one.
void filter(Signal& s, Pass pass, double cutoff, double q = kFlatQ, Edge edge = Edge::Clip);
// The same with a cutoff that follows `cutoff` over time.
void filter(Signal& s, Pass pass, const Curve& cutoff, double q, Edge edge = Edge::Clip);
// Each stage in turn.
void filter(Signal& s, std::initializer_list<Stage> stages, Edge edge = Edge::Clip);

}  // namespace ff::soundgen

#include "synth/filter.h"

#include <algorithm>
#include <cmath>

#include "synth/loop.h"

namespace ff::soundgen {

namespace {
// Long enough for the lowest cutoff used (a DC block) to settle.
constexpr double kFilterMemory = 0.25;
// How often a moving cutoff is retuned, in samples.
constexpr std::size_t kRetune = 16;

// A state-variable filter in its trapezoidal form: it stays stable and
// quiet while its cutoff moves.
class Filter {
  public:
    explicit Filter(Pass pass) : pass_(pass) {}
    void tune(double cutoff, double q);
    float operator()(float x);

  private:
    Pass pass_;
    double a1_ = 0.0, a2_ = 0.0, a3_ = 0.0, k_ = 1.0;
    double s1_ = 0.0, s2_ = 0.0;
};

void Filter::tune(double cutoff, double q) {
    double g = std::tan(kPi * std::clamp(cutoff, 10.0, 0.45 * kSampleRate) / kSampleRate);
    k_ = 1.0 / q;
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

float Filter::operator()(float x) {
    double v3 = x - s2_;
    double v1 = a1_ * s1_ + a2_ * v3;
    double v2 = s2_ + a2_ * s1_ + a3_ * v3;
    s1_ = 2.0 * v1 - s1_;
    s2_ = 2.0 * v2 - s2_;
    switch (pass_) {
        case Pass::Low:
            return static_cast<float>(v2);
        case Pass::Band:  // unity gain at the centre
            return static_cast<float>(k_ * v1);
        case Pass::High:
            break;
    }
    return static_cast<float>(x - k_ * v1 - v2);
}

}  // namespace

void filter(Signal& s, Pass pass, double cutoff, double q, Edge edge) {
    filter(s, pass, constant(cutoff), q, edge);
}

void filter(Signal& s, Pass pass, const Curve& cutoff, double q, Edge edge) {
    Filter f(pass);
    std::size_t i = 0;
    auto step = [&](float x) {
        if (i % kRetune == 0) f.tune(cutoff(secondsAt(i)), q);
        i = (i + 1) % s.size();
        return f(x);
    };
    if (edge == Edge::Wrap) {
        processLooped(s, kFilterMemory, step);
        return;
    }
    for (float& x : s) x = step(x);
}

void filter(Signal& s, std::initializer_list<Stage> stages, Edge edge) {
    for (const Stage& stage : stages) filter(s, stage.pass, stage.cutoff, stage.q, edge);
}

}  // namespace ff::soundgen

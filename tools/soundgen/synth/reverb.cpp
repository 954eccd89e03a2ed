/*
 * Adds a room by sending each sample through parallel feedback delays, summing them, and passing
 * the sum through two more delays in series. The delay lines and low-pass states carry over from
 * sample to sample, so one Reverb must process a signal in order.
 */
#include "synth/reverb.h"

#include <array>

#include "synth/loop.h"

namespace ff::soundgen {

namespace {

// Delay lengths in samples at 44.1 kHz, mutually prime so the echoes do not pile up.
constexpr std::array<std::size_t, 4> kCombs{1116, 1277, 1422, 1557};
constexpr std::array<std::size_t, 2> kDiffusers{556, 341};
// Kept small because the combs build up: at size 0.5 the feedback is 0.84, a steady input grows
// 6.25 times in each, and the four together give 0.06 * 6.25 * 4 = 1.5.
constexpr double kInputGain = 0.06;
// The longest tail a room can have, so a loop is run round until it settles.
constexpr double kLongestTail = 4.0;

class Delay {
  public:
    // The length must be at least 1. Reading out() before push() gives the sample pushed `length`
    // steps earlier.
    explicit Delay(std::size_t length) : line_(length, 0.0f) {}
    float out() const { return line_[at_]; }
    void push(float x) {
        line_[at_] = x;
        at_ = (at_ + 1) % line_.size();
    }

  private:
    Signal line_;
    std::size_t at_ = 0;
};

class Reverb {
  public:
    explicit Reverb(const Room& room)
        : feedback_(0.7 + 0.28 * room.size), damping_(room.damping), wet_(room.wet) {
        for (std::size_t n : kCombs) combs_.emplace_back(n);
        for (std::size_t n : kDiffusers) diffusers_.emplace_back(n);
        lows_.assign(combs_.size(), 0.0);
    }

    float operator()(float x) {
        double in = x * kInputGain, sum = 0.0;
        for (std::size_t c = 0; c < combs_.size(); ++c) {
            float y = combs_[c].out();
            // The low pass sits inside the feedback path, so highs lose more on every pass round.
            lows_[c] = y * (1.0 - damping_) + lows_[c] * damping_;
            combs_[c].push(static_cast<float>(in + lows_[c] * feedback_));
            sum += y;
        }
        for (Delay& d : diffusers_) {
            float held = d.out();
            // Half of the held sample goes back in, which spreads each echo into a fading series.
            d.push(static_cast<float>(sum + held * 0.5));
            sum = held - sum;
        }
        return static_cast<float>(x * (1.0 - wet_) + sum * wet_);
    }

  private:
    double feedback_, damping_, wet_;
    std::vector<Delay> combs_, diffusers_;
    std::vector<double> lows_;
};

}  // namespace

void reverb(Signal& s, const Room& room, Edge edge) {
    Reverb r(room);
    if (edge == Edge::Wrap) {
        // Passed by reference so the delay lines are not copied.
        processLooped(s, kLongestTail, std::ref(r));
        return;
    }
    for (float& x : s) x = r(x);
}

}  // namespace ff::soundgen

#pragma once
// The generator's own source of chance: a small PCG, so the same seed gives
// the same clips with every compiler and standard library.
#include <cstdint>

namespace ff::soundgen {

class Rng {
  public:
    explicit Rng(std::uint64_t seed) {
        next();
        state_ += seed;
        next();
    }
    std::uint32_t next() {
        std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
        auto mixed = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (mixed >> rot) | (mixed << ((32u - rot) & 31u));
    }
    // Uniform in [0, 1).
    double uniform() { return next() * (1.0 / 4294967296.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    // Uniform in [-1, 1).
    float bipolar() { return static_cast<float>(range(-1.0, 1.0)); }

  private:
    std::uint64_t state_ = 0;
};

}  // namespace ff::soundgen

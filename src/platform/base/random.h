#pragma once
// One seedable generator for all chance in the game.
#include <cstdint>
#include <random>

namespace ff {

class Random {
  public:
    // Uniform in [a, b], both ends included (either order).
    static float range(float a, float b);
    // Uniform in [a, b), b excluded; returns a when a == b. With b < a the
    // result lies in (b, a].
    static int range(int a, int b);
    // Uniform in [0, 1], both ends included.
    static float value();
    static void seed(std::uint64_t seed);
};

struct RandomState {
    std::mt19937 engine{12345u};
};

}  // namespace ff

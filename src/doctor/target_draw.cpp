#include "doctor/target_draw.h"

#include "platform/base/random.h"

namespace ff::target_draw {

std::vector<int> draw(const std::string& who, int countMin, int countMax, std::size_t candidates,
                      const std::function<void(int)>& take) {
    int count = countMin;
    if (countMin != countMax) count = Random::range(countMin, countMax);
    std::vector<int> drawn;
    for (int n = 0; n < count; ++n, --candidates) {
        if (candidates == 0) {
            Log::warning(who + ": fewer candidate targets than " + std::to_string(count));
            break;
        }
        int j = Random::range(0, static_cast<int>(candidates));
        take(j);
        drawn.push_back(j);
    }
    return drawn;
}

}  // namespace ff::target_draw

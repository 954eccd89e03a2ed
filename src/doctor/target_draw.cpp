/*
 * Picks random targets from a list of candidates and finds the named parts that belong to them.
 * The draw does not touch the list itself: it passes a position to the caller's callback, which
 * removes that entry, while the draw counts down the size in step. Positions therefore refer to a
 * shrinking list, and drawnPlaces replays the removals to recover the original places.
 */
#include "doctor/target_draw.h"

#include "platform/base/random.h"
#include "platform/scene/node.h"

namespace ff::target_draw {

std::vector<int> draw(const std::string& who, int countMin, int countMax, std::size_t candidates,
                      const std::function<void(int)>& take) {
    int count = countMin;
    // The upper bound is excluded: 2 and 4 give 2 or 3. Equal bounds would leave an empty range,
    // so they skip the random call.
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

std::vector<bool> drawnPlaces(const std::vector<int>& drawn, std::size_t candidates) {
    std::vector<std::size_t> left(candidates);
    for (std::size_t k = 0; k < candidates; ++k) left[k] = k;
    std::vector<bool> taken(candidates, false);
    // For 3 candidates and draws 1, 1, the first takes place 1 and leaves 0, 2; the second then
    // takes place 2.
    for (int j : drawn) {
        auto at = static_cast<std::size_t>(j);
        if (at < left.size()) taken[takeAt(left, at)] = true;
    }
    return taken;
}

Node* partOf(const Node& candidate, const std::string& name) {
    if (Node* own = candidate.child(name)) return own;
    return candidate.parent() ? candidate.parent()->child(name) : nullptr;
}

std::vector<NodeRef> partsNamed(const std::vector<NodeRef>& candidates, const std::string& name,
                                const std::string& who) {
    std::vector<NodeRef> parts;
    for (const Node* c : candidates) {
        Node* part = c ? partOf(*c, name) : nullptr;
        if (c && !part) Log::warning(who + ": target '" + c->path() + "' has no '" + name + "'");
        // A null is stored too, keeping each part at its candidate's index.
        parts.push_back(part);
    }
    return parts;
}

std::vector<std::string> missingParts(const std::vector<NodeRef>& candidates,
                                      const std::string& name) {
    std::vector<std::string> problems;
    if (name.empty()) return problems;
    for (const Node* c : candidates)
        if (c && !partOf(*c, name))
            problems.push_back("target '" + c->path() + "' has no '" + name + "'");
    return problems;
}

}  // namespace ff::target_draw

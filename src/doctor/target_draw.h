#pragma once
// The random choice of a tool's targets among the spots the scene offers. The
// hold-over and the tapping tools draw alike, so one seed gives the same spots.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"
#include "platform/scene/ref.h"

namespace ff {
class Node;
}

namespace ff::target_draw {

// Draws how many targets (countMin up to countMax), then each one among the
// candidates still left; `take(j)` must remove candidate j. Returns the drawn
// positions, each into the list as it was at that draw.
std::vector<int> draw(const std::string& who, int countMin, int countMax, std::size_t candidates,
                      const std::function<void(int)>& take);

// Which candidates, by their places before the draw, a draw returned by
// `draw` took.
std::vector<bool> drawnPlaces(const std::vector<int>& drawn, std::size_t candidates);

// The part named `name` of a candidate: its own child of that name, or
// else its holder's (its parent's); nullptr without one.
Node* partOf(const Node& candidate, const std::string& name);
// The part of each candidate, beside the candidates; a missing one gives
// nullptr, logged.
std::vector<NodeRef> partsNamed(const std::vector<NodeRef>& candidates, const std::string& name,
                                const std::string& who);
// For the asset checker: each candidate without the part `name` (none for
// an empty name).
std::vector<std::string> missingParts(const std::vector<NodeRef>& candidates,
                                      const std::string& name);

template <class T>
T takeAt(std::vector<T>& list, std::size_t j) {
    T item = list[j];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(j));
    return item;
}

// Moves entry `at` of a list kept beside the candidates to `chosen`; a list
// shorter than the candidates is logged.
template <class T>
void takeBeside(std::vector<T>& from, std::size_t at, std::vector<T>& chosen,
                const std::string& who, std::string_view what) {
    if (at < from.size())
        chosen.push_back(takeAt(from, at));
    else
        Log::warning(who + ": no candidate " + std::string(what) + " " + std::to_string(at));
}

}  // namespace ff::target_draw

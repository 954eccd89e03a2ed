#pragma once
// Enumerations written by name in scene files ("oneRow", "topLeft").
#include <array>
#include <string>
#include <string_view>

#include "platform/scene/field_codec.h"

namespace ff {

// Sets `out` to the enumerator whose name is the JSON string; the names are
// listed in enumerator order. Anything else is refused with the choices.
template <class E, std::size_t N>
void loadNamedEnum(E& out, const nlohmann::json& j, LoadContext& ctx,
                   const std::array<std::string_view, N>& names) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        for (std::size_t i = 0; i < N; ++i) {
            if (names[i] != s) continue;
            out = static_cast<E>(i);
            return;
        }
    }
    std::string choices;
    for (std::string_view n : names) choices += (choices.empty() ? "" : ", ") + std::string(n);
    ctx.fail("expected one of " + choices);
}

}  // namespace ff

#pragma once
// A picture: an art asset named by its path below assets/art without the
// extension ("fish/clownfish" is assets/art/fish/clownfish.svg).
#include <string>

#include "platform/scene/field_codec.h"

namespace ff {

struct Sprite {
    std::string name;  // empty: no picture

    bool empty() const { return name.empty(); }
    // The asset path, "art/<name>.svg".
    std::string assetPath() const { return "art/" + name + ".svg"; }
    bool operator==(const Sprite&) const = default;
};

// "fish/clownfish" or null; a name without its file loads with a warning
// and draws nothing.
template <>
struct FieldCodec<Sprite> {
    static void load(Sprite& out, const nlohmann::json& j, LoadContext& ctx);
};

}  // namespace ff

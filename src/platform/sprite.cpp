/*
 * Loads a sprite reference from JSON: null gives an empty sprite, while a string must be non-empty
 * and name an asset found in the roots.
 */
#include "platform/sprite.h"

#include "platform/assets.h"

namespace ff {

void FieldCodec<Sprite>::load(Sprite& out, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_null()) {
        out = {};
        return;
    }
    if (!j.is_string()) ctx.fail("expected a sprite name");
    Sprite s{j.get<std::string>()};
    if (s.empty()) ctx.fail("empty sprite name");
    if (!Assets::exists(s.assetPath()))
        ctx.fail("no sprite '" + s.name + "' (" + s.assetPath() + ")");
    out = std::move(s);
}

}  // namespace ff

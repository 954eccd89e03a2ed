#include "platform/ui/sprite.h"

#include "platform/storage/assets.h"

namespace ff {

void FieldCodec<Sprite>::load(Sprite& out, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_null()) {
        out = {};
        return;
    }
    if (!j.is_string()) ctx.fail("expected a sprite name");
    Sprite s{j.get<std::string>()};
    if (s.empty()) ctx.fail("empty sprite name");
    // Kept by name, so the game goes on as with the picture; nothing is drawn.
    if (!Assets::exists(s.assetPath()))
        ctx.reportUnusable(s.assetPath(), "missing", "drawing nothing in its place");
    out = std::move(s);
}

}  // namespace ff

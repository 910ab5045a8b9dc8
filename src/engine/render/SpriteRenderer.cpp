#include "engine/render/SpriteRenderer.h"

#include "engine/Prefetch.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace Engine {

void SpriteRenderer::Bind(Fields& fields)
{
    Renderer::Bind(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("material", material);
    fields.Optional("color", color);
    fields.Optional("flipX", flipX);
    fields.Optional("flipY", flipY);
    fields.Optional("flash", flash);
    fields.Optional("glow", glow);
    fields.Optional("tiledSize", tiledSize);
}

inline Tint SpriteRenderer::OwnTint() const
{
    const Material* look = material.Get();
    return look ? Tint(color * look->tint, std::max(glow, look->glow)) : Tint(color, glow);
}

void SpriteRenderer::Draw(DrawList& list)
{
    const Sprite* picture = sprite.Get();
    if (!picture)
        return;
    // The colour and the glow sit in a later cache line than the fields that place the sprite. Asking for that line
    // here lets it load while the placement is worked out, instead of stalling on it once the sprite is found to show.
    PrefetchBytes(&color, sizeof(color) + sizeof(glow));

    const bool tiled = tiledSize.x != 0 && tiledSize.y != 0;
    const Vector2 natural = picture->Size();
    const Vector2 size = tiled ? tiledSize : natural;
    const float width = flipX ? -size.x : size.x;
    const float height = flipY ? -size.y : size.y;
    const Quad quad = ToWorld({-picture->pivot.x * width, -picture->pivot.y * height, width, height});
    if (tiled) {
        // The pieces are left to the list.
        if (color.a > 0)
            list.AddRepeated(*picture, quad, OwnTint(), {0, 0, size.x / natural.x, size.y / natural.y});
        return;
    }
    // The silhouette's layers cover the same quad, so it is placed once for all of them.
    const std::optional<PlacedQuad> placed = list.Place(quad);
    if (!placed || color.a <= 0)
        return;
    list.AddQuad(&picture->Page(), picture->Uv(), *placed, OwnTint());

    const auto& silhouette = picture->SilhouetteUv();
    if (!silhouette)
        return;
    const Material* look = material.Get();
    if (look && look->wash.a > 0)
        list.AddQuad(&picture->Page(), *silhouette, *placed, look->wash * Color{1, 1, 1, color.a});
    if (flash > 0)
        list.AddQuad(&picture->Page(), *silhouette, *placed, Color{1, 1, 1, flash * color.a});
}

} // namespace Engine

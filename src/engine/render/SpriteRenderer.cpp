#include "engine/render/SpriteRenderer.h"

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

void SpriteRenderer::Draw(DrawList& list)
{
    const Sprite* picture = sprite.Get();
    if (!picture)
        return;

    const bool tiled = tiledSize.x != 0 && tiledSize.y != 0;
    const Vector2 natural = picture->Size();
    const Vector2 size = tiled ? tiledSize : natural;
    const float width = flipX ? -size.x : size.x;
    const float height = flipY ? -size.y : size.y;
    const Quad quad = ToWorld({-picture->pivot.x * width, -picture->pivot.y * height, width, height});
    // The silhouette covers the same quad, so neither shows. The pieces of a tiled sprite are left to the list.
    if ((!tiled && !list.Shows(quad)) || color.a <= 0)
        return;

    const Material* look = material.Get();
    const Tint tint = look ? Tint(color * look->tint, std::max(glow, look->glow)) : Tint(color, glow);
    if (tiled) {
        list.AddRepeated(*picture, quad, tint, {0, 0, size.x / natural.x, size.y / natural.y});
        return;
    }
    list.AddSprite(*picture, quad, tint);

    const auto& silhouette = picture->SilhouetteUv();
    if (!silhouette)
        return;
    if (look && look->wash.a > 0)
        list.AddQuad(&picture->Page(), *silhouette, quad, look->wash * Color{1, 1, 1, color.a});
    if (flash > 0)
        list.AddQuad(&picture->Page(), *silhouette, quad, Color{1, 1, 1, flash * color.a});
}

} // namespace Engine

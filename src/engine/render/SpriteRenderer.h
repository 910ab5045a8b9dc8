#pragma once

#include "base/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

struct Tint;

// Shows a sprite with its pivot at the owner's position.
class SpriteRenderer final : public Renderer {
public:
    // What places the sprite comes first, beside the renderer's own fields: the drawing of one out of view stops
    // before it reads the rest.

    // Nothing is drawn without one.
    Ref<Sprite> sprite;
    // When not zero, the sprite repeats to fill this size, in the owner's units.
    Vector2 tiledSize;
    bool flipX = false;
    bool flipY = false;
    // How far the sprite has turned white, 0 to 1. It needs a sprite that was baked with a silhouette.
    float flash = 0;
    // None is the plain look.
    Ref<Material> material;
    Color color{1, 1, 1, 1};
    // From 0, which covers what is behind, to 1, which only adds light.
    float glow = 0;

    void Bind(Fields& fields) override;
    void Draw(DrawList& list) override;

private:
    // The colour and the glow, with the material's.
    Tint OwnTint() const;
};

} // namespace Engine

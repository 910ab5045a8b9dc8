#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "framework/random/DRandom.h"
#include "shell/Prelude.h"

namespace Velmora {

// Tries out a look for burning ground: the "fire" button scatters as many sprites as the field says over a collider.
class TestScript final : public Behaviour {
public:
    // Holds the copies.
    Ref<SceneObject> FireTrans;
    // Holds the sprites to pick from.
    Ref<SceneObject> ModelTrans;
    Ref<Collider> Collider2D;
    Ref<TextField> CountInput;
    Ref<Button> FireBtn;

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void Scatter();

    DRandom Srand;
    std::vector<Ref<SpriteRenderer>> Fires;
};

} // namespace Velmora

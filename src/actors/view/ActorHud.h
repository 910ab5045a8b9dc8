#pragma once

#include "shell/GameFwd.h"
#include "shell/Prelude.h"

namespace Engine {
class SpriteRenderer;
class WorldText;
} // namespace Engine

namespace Velmora {

// A name label for an actor.
class ActorHud final : public Behaviour {
public:
    Ref<SpriteRenderer> HPBar;
    Ref<WorldText> NameText;
    Ref<Velmora::Actor> Actor;

    void Init(Velmora::Actor& actor);
    void Bind(Fields& fields) override;
};

} // namespace Velmora

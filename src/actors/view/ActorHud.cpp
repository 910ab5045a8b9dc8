/*
 * Ties a name label to an actor and fills it from the actor's table row, which must exist, at each
 * Init.
 */
#include "actors/view/ActorHud.h"

#include "actors/Actor.h"
#include "data/rows/ActorRows.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/WorldText.h"

namespace Velmora {

void ActorHud::Init(Velmora::Actor& actor)
{
    Actor = actor;
    NameText->text = Require(actor.Csv).name();
}

void ActorHud::Bind(Fields& fields)
{
    fields.Optional("HPBar", HPBar);
    fields.Required("NameText", NameText);
}

} // namespace Velmora

#pragma once

#include "actors/scripts/ActorFuncScript.h"

// Scripts that say something about an actor by being there.
namespace Velmora::ActorScripts {

class Com_CanBeOverturn final : public ActorFuncScript {};
class Com_CanBePushing final : public ActorFuncScript {};
class Com_Obstacle final : public ActorFuncScript {};

} // namespace Velmora::ActorScripts

#pragma once

#include "framework/core/SingletonObj.h"
#include "shell/Prelude.h"

namespace Velmora {

class Actor;
class CsvActor;

// The only place where actors are made. It turns a row of the actor table into a record in world units, scales enemies
// to the level and gives the actor the map functions that its row names.
class ActorFactory final : public SingletonObj<ActorFactory> {
public:
    using ActorAction = std::function<void(Actor&)>;

    // The actor is in no room yet. A player's row makes a Player, which becomes the run's current one. Throws when
    // `tid` names no row.
    Ref<Actor> CreateActor(int32_t tid, float x, float y, const ActorAction& ActorCreateDone = {});
    Ref<Actor> CreateActorAndAdd(int32_t tid, float x, float y, const ActorAction& ActorCreateDone = {},
                                 ActorAction afterAddToMap = {});

    // A new unique id in the 8-4-4-4-12 form.
    static std::string CreateToken();
};

} // namespace Velmora

#pragma once

#include "framework/core/Core.h"
#include "framework/core/SingletonObj.h"
#include "shell/Prelude.h"

namespace Velmora {

// Holds the game's managers from start-up until the game shuts down: `GameCore::I().Get<LevelManager>()`. It is empty
// until Init.
class GameCore final : public Core, public SingletonObj<GameCore> {
public:
    // Adds the fifteen managers and initialises them. Their order is also their order in the update list.
    void Init();

    // `te` is in milliseconds.
    void OnTimeElapsed(int te) { RunOneFrame(te); }
};

} // namespace Velmora

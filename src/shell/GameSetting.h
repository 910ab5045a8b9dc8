#pragma once

#include "framework/core/SingletonObj.h"
#include "framework/records/SerializableData.h"
#include "shell/GameResolution.h"
#include "shell/Prelude.h"

namespace Velmora {

// Settings of the installation. Its stored form is an empty block: the player's choice of resolution is saved with
// GameData.
class GameSetting final : public SerializableData, public SingletonObj<GameSetting> {
public:
    GameResolution Resolution = GameResolution::W960_H540;

    void Sync() override
    {
        BeginSync();
        EndSync();
    }
};

} // namespace Velmora

/*
 * Passes five fields of the run through the record between BeginSync and EndSync.
 */
#include "progress/PlayerGameData.h"

namespace Velmora {

void PlayerGameData::Sync()
{
    BeginSync();
    SyncEnum(GameType);
    SyncEnum(Difficulty);
    SyncListInt(Achievements);
    SyncInt(BattleDebuffSeed);
    SyncDouble(GameElapsed);
    EndSync();
}

} // namespace Velmora

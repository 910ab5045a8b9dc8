/*
 * Passes the day and its three ids to the serializer.
 */
#include "progress/daily/DailyChallengeContent.h"

namespace Velmora {

void DailyChallengeContent::Sync()
{
    BeginSync();
    SyncDateTime(DateTime);
    SyncInt(CharacterID);
    SyncInt(Buff);
    SyncInt(Debuff);
    EndSync();
}

} // namespace Velmora

/*
 * Reads or writes the three records as one, in fixed order.
 */
#include "progress/publisher/PublisherCloudData.h"

namespace Velmora {

void PublisherCloudData::Sync()
{
    BeginSync();
    SyncObj(GameSaveData);
    SyncObj(GameData);
    SyncObj(AchievementData);
    EndSync();
}

} // namespace Velmora

#pragma once

#include "progress/achievements/AchievementData.h"
#include "progress/saves/GameData.h"
#include "progress/saves/GameSaveData.h"

namespace Velmora {

// The bundle: all that is kept of an account, in one record.
class PublisherCloudData final : public Object, public SerializableData {
public:
    Ref<Velmora::GameSaveData> GameSaveData; // none when no run is in progress
    Ref<Velmora::GameData> GameData;
    Ref<Velmora::AchievementData> AchievementData;

protected:
    void Sync() override;
};

} // namespace Velmora

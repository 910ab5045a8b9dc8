#pragma once

#include "progress/achievements/Achievement.h"
#include "progress/achievements/DataStat.h"

namespace Velmora {

// An account's achievements and statistics. Reading drops the entries that this build does not know.
class AchievementData final : public Object, public SerializableData {
public:
    OrderedMap<int32_t, Ref<Achievement>> Achievements;
    OrderedMap<DataStatType, Ref<DataStat>> Stats;

    // Adds an unfinished achievement for every row of the table.
    AchievementData& Init();
    // Adds the achievements that the table has gained and drops those it has lost. True when the record now differs
    // from what was read.
    bool Reconcile();
    // Whether reading met a statistic of an unknown type.
    bool DroppedStat() const { return m_droppedStat; }

protected:
    void Sync() override;

private:
    void WriteEntries();
    void ReadEntries();

    bool m_droppedAchievement = false;
    bool m_droppedStat = false;
};

} // namespace Velmora

/*
 * Saves and loads an account's achievements and statistics, and brings the achievements into line
 * with the current table. Writing and reading must follow the same layout: a count, then a key and
 * a body for each achievement, and the same again for the statistics. What reading had to drop is
 * remembered in two flags, which Reconcile counts as a change.
 */
#include "progress/achievements/AchievementData.h"

#include "data/CsvManager.h"
#include "data/rows/MetaRows.h"
#include "framework/records/IReadableBuffer.h"
#include "framework/records/IWriteableBuffer.h"
#include "progress/achievements/AchievementManager.h"

namespace Velmora {

AchievementData& AchievementData::Init()
{
    Reconcile();
    return *this;
}

bool AchievementData::Reconcile()
{
    const auto& table = CsvManager::I().CsvAchievementDic;
    const std::vector<int32_t> before = Achievements.Keys();
    // Achievements already present are left alone and keep their progress. A row whose kind cannot
    // be created is passed over.
    for (const auto& [id, row] : table)
        if (!Achievements.Contains(id))
            if (const Ref<Achievement> added = AchievementManager::CreateAchievement(*row))
                Achievements.Add(id, added);
    Achievements.RemoveIf([&](int32_t id, const Ref<Achievement>&) { return !table.Contains(id); });
    // The flags catch what the keys cannot show. If 1, 2 and an unknown 9 were stored, reading
    // keeps 1 and 2, the keys are equal before and after, and the record still differs from what
    // was read.
    return Achievements.Keys() != before || m_droppedAchievement || m_droppedStat;
}

void AchievementData::Sync()
{
    BeginSync();
    if (IsWrite())
        WriteEntries();
    else
        ReadEntries();
    EndSync();
}

void AchievementData::WriteEntries()
{
    W().Write(static_cast<int32_t>(Achievements.Size()));
    for (const auto& [id, achievement] : Achievements) {
        // The key goes ahead of the body because the reader needs it to pick the kind that will
        // read that body.
        W().Write(id);
        achievement->Serialize(W());
    }
    W().Write(static_cast<int32_t>(Stats.Size()));
    for (const auto& [type, stat] : Stats) {
        W().Write(static_cast<int32_t>(type));
        stat->Serialize(W());
    }
}

// All kinds share the layout of their base, which is how an unknown entry is read past.
void AchievementData::ReadEntries()
{
    const auto readCount = [this] {
        const int32_t count = R().ReadInt();
        // An entry takes at least the four bytes of its key, which gives a bound to check the
        // count against before the loop trusts it.
        R().CheckCount(count, sizeof(int32_t));
        return count;
    };

    for (int32_t left = readCount(); left > 0; --left) {
        const int32_t id = R().ReadInt();
        const CsvAchievement* row = CsvManager::I().GetCsvAchievement(id);
        if (const Ref<Achievement> achievement = row ? AchievementManager::CreateAchievement(*row) : nullptr) {
            achievement->Deserialize(R());
            // The key wins over the ID stored in the body, so the map and the object agree.
            achievement->ID = id;
            Achievements.Set(id, achievement);
        } else {
            Make<Achievement>()->Deserialize(R());
            m_droppedAchievement = true;
        }
    }

    for (int32_t left = readCount(); left > 0; --left) {
        const DataStatType type{R().ReadInt()};
        if (const Ref<DataStat> stat = DataStat::Create(type)) {
            stat->Deserialize(R());
            stat->Type = type;
            Stats.Set(type, stat);
        } else {
            // The object is thrown away; reading it moves the buffer to the next key.
            Make<DataStat>()->Deserialize(R());
            m_droppedStat = true;
        }
    }
}

} // namespace Velmora

/*
 * Create picks the kind for a type and stamps the type on it. The plain kind stores what it is
 * given, while the clear statistic filters ids before passing them to the base class.
 */
#include "progress/achievements/DataStat.h"

#include "progress/Player.h"

namespace Velmora {

namespace {

// The characters that have cleared a run within a range of difficulties, each listed once.
class CharacterClearStat final : public DataStat {
public:
    CharacterClearStat(Difficulty lowest, Difficulty highest) : m_lowest(lowest), m_highest(highest) {}

    // The difficulty is read from the current player, so this must be called while the player of
    // the cleared run still exists.
    void AddListValue(int32_t character) override
    {
        const Player* p = Player::GetPlayer();
        if (!p || ListContains(ValueList, character))
            return;
        // Both ends are included: with Five as lowest and highest, only Five passes.
        if (p->PlayerGameData.Difficulty >= m_lowest && p->PlayerGameData.Difficulty <= m_highest)
            DataStat::AddListValue(character);
    }

private:
    Difficulty m_lowest;
    Difficulty m_highest;
};

Ref<DataStat> CreateKind(DataStatType type)
{
    switch (type) {
    case DataStatType::BossKilled:
    case DataStatType::MonsterKilled:
    case DataStatType::LootCell: return Make<DataStat>();
    case DataStatType::CharacterClearGame: return Make<CharacterClearStat>(Difficulty::One, Difficulty::Daily);
    case DataStatType::CharacterClearGameDifficutlyFive:
        return Make<CharacterClearStat>(Difficulty::Five, Difficulty::Five);
    // None ends here too, and Create turns the empty result into a warning.
    default: return nullptr;
    }
}

} // namespace

Ref<DataStat> DataStat::Create(DataStatType type)
{
    const Ref<DataStat> stat = CreateKind(type);
    if (stat)
        stat->Type = type;
    else
        Log::Warning("type doesn't exist : {}", type == DataStatType::None ? "None" : std::to_string(int32_t(type)));
    return stat;
}

void DataStat::AddValue(int32_t i)
{
    // The sum stops at the limit of the type: 2147483647 plus 1 stays 2147483647 instead of
    // turning negative.
    Value = SaturatingAdd(Value, i);
}

void DataStat::AddListValue(int32_t i)
{
    // Duplicates are kept here; a kind that wants each id once must check before calling this.
    ValueList.push_back(i);
}

void DataStat::Sync()
{
    BeginSync();
    SyncEnum(Type);
    SyncInt(Value);
    SyncListInt(ValueList);
    EndSync();
}

} // namespace Velmora

/*
 * Ties the columns of the level tables to row fields and works out what a run needs from them:
 * timed spawns, enemy ids, the next endless stage and room limits. Text and number-list cells are
 * stored as read and parsed when a getter asks, with the boss, time line and enemy lists held in a
 * CsvCache. A finite level takes its spawns from formations through LevelTimeLines, on which
 * Enemys builds. An endless stage goes through TransFromEndless, which copies it into a CsvLevel
 * with its own kind of time lines. NextID and TransFromEndless both depend on the player's
 * CurLevelCount.
 */
#include "data/rows/LevelRows.h"

#include "battlefield/EnemyFormationData.h"
#include "battlefield/GameConfig.h"
#include "data/CsvManager.h"
#include "data/assets/AssetManager.h"
#include "data/csv/CsvCells.h"
#include "data/csv/CsvColumns.h"
#include "data/text/LocalizeRows.h"
#include "progress/Player.h"

namespace Velmora {

namespace {

// Endless mode meets a boss stage after this wave, and again after every fifth from there.
constexpr int32_t BossStageAfterWave = 14;
constexpr int32_t BossStagePeriod = 5;
// Its enemies gain extra hit points with every wave beyond this one.
constexpr int32_t LastUnscaledWave = 15;

// Takes the flat list two numbers at a time, time first: 5000, 1, 9000, 2 gives one boss at 5000
// and two at 9000. Testing i + 1 against the size stops before a lone last number and also copes
// with an empty list.
std::vector<CsvEndlessLevel::BossInfo> ReadBosses(const std::vector<int32_t>& numbers)
{
    std::vector<CsvEndlessLevel::BossInfo> bosses;
    for (size_t i = 0; i + 1 < numbers.size(); i += 2)
        bosses.push_back({numbers[i], numbers[i + 1]});
    return bosses;
}

} // namespace

// Each name must match a column of the table. The texts are listed as read-only because they are
// methods that look elsewhere, not fields that a cell could fill.
void CsvDifficulty::Bind(CsvColumns& columns)
{
    columns.Add("tid", tid);
    columns.Add("identify", identify);
    columns.Add("can_select", can_select);
    columns.Add("need_unlock", need_unlock);
    columns.Add("unlock_by", unlock_by);
    columns.Add("difficulty", difficulty);
    columns.Add("res", res);
    columns.Add("levels", levels);
    columns.Add("endless_levels", endless_levels);
    columns.Add("icon", icon);
    columns.ReadOnly({"name", "desc"});
}

const std::string& CsvDifficulty::name() const
{
    return RowTexts(CsvManager::I().CsvLocalizeDifficultyDic, tid, "CsvDifficulty").GetContent("name");
}

const std::string& CsvDifficulty::desc() const
{
    return RowTexts(CsvManager::I().CsvLocalizeDifficultyDic, tid, "CsvDifficulty").GetContent("desc");
}

void CsvEndlessLevel::Bind(CsvColumns& columns)
{
    columns.Add("id", id);
    columns.Add("next_level", next_level);
    columns.Add("endless_type", endless_type);
    columns.Add("endless_normal", endless_normal);
    columns.Add("endless_boss", endless_boss);
    columns.Add("hp_scale", hp_scale);
    columns.Add("duration", duration);
    columns.Add("normal_random", normal_random);
    columns.Add("normal_fixed", normal_fixed);
    columns.Add("normal_interval", normal_interval);
    columns.Add("elite_random", elite_random);
    columns.Add("elite_fixed", elite_fixed);
    columns.Add("elite_interval", elite_interval);
    columns.Add("boss", boss);
    columns.Add("epic_boss", epic_boss);
    columns.Add("boss_finish", boss_finish);
    columns.ReadOnly({"Bosses", "EpicBosses"});
}

const std::vector<CsvEndlessLevel::BossInfo>& CsvEndlessLevel::Bosses() const
{
    return m_bosses.Get([this] { return ReadBosses(boss); });
}

const std::vector<CsvEndlessLevel::BossInfo>& CsvEndlessLevel::EpicBosses() const
{
    return m_epicBosses.Get([this] { return ReadBosses(epic_boss); });
}

// A Basic stage follows its own next_level, whatever the wave. The others choose by the remainder:
// count 14 gives 0 and count 19 gives 5 % 5 = 0, so both lead to endless_boss, while 15 to 18 lead
// to endless_normal. Nothing compares the count with 14 itself: 9 gives -5, whose remainder is
// also 0.
int32_t CsvEndlessLevel::NextID(const Player& player) const
{
    if (endless_type == EndlessLevelType::Basic)
        return next_level;
    return WrapSub(player.CurLevelCount, BossStageAfterWave) % BossStagePeriod == 0 ? endless_boss : endless_normal;
}

void CsvLevel::Bind(CsvColumns& columns)
{
    columns.Add("tid", tid);
    columns.Add("name", name);
    columns.Add("next_level", next_level);
    columns.Add("hp_scale", hp_scale);
    columns.Add("duration", duration);
    columns.Add("desc", desc);
    columns.Add("formations", formations);
    columns.Add("boss_finish", boss_finish);
    columns.Add("endlessLevel", endlessLevel);
    columns.ReadOnly({"LevelTimeLines", "Enemys"});
    // These two members are filled by TransFromEndless in memory, not from a cell.
    columns.Unsupported("relatedEndlessLevel", "CsvEndlessLevel");
    columns.Unsupported("EndlessLevelTimeLines", "vector<EndlessLevelTimeLine>");
}

const std::vector<CsvLevel::LevelTimeLine>& CsvLevel::LevelTimeLines() const
{
    return m_timeLines.Get([this] {
        const std::vector<std::string_view> parts = CsvCells::Split(formations, '&');
        // A number that cannot be parsed counts as 0 instead of failing the level, so a typing
        // error in a time shows up only as a spawn at the wrong moment.
        const auto number = [&](size_t index) { return CsvCells::TryParseInt(parts[index]).value_or(0); };
        std::vector<LevelTimeLine> timeLines;
        // With the text A&0&30000&5000 the name A gets start 0, end 30000 and interval 5000. The
        // name is copied into a string, so the entries do not hold views into formations.
        for (size_t i = 0; i + 3 < parts.size(); i += 4)
            timeLines.push_back({std::string(parts[i]), number(i + 1), number(i + 2), number(i + 3)});
        return timeLines;
    });
}

const std::vector<int32_t>& CsvLevel::Enemys() const
{
    return m_enemies.Get([this] {
        // Formations may share actors, and one formation may list an actor more than once; the set
        // keeps the first and drops the repeats.
        OrderedSet<int32_t> enemies;
        for (const LevelTimeLine& timeLine : LevelTimeLines()) {
            const EnemyFormationData* formation = AssetManager::LoadEnemyFormationSync(timeLine.Formation);
            if (!formation)
                Fail("level {} names the formation \"{}\", which does not exist", tid, timeLine.Formation);
            for (const auto& member : formation->EnemyFormations)
                enemies.Add(member.ID);
        }
        return enemies.Keys();
    });
}

// The time lines are appended and not cleared first, so a second call on the same row would double
// the spawns. The row keeps a pointer to the stage, which must therefore outlive it.
CsvLevel& CsvLevel::TransFromEndless(const CsvEndlessLevel& endless, const Player& player)
{
    tid = FakeID;
    endlessLevel = true;
    next_level = FakeID;
    relatedEndlessLevel = &endless;
    name = "fake level";
    desc = "trans from endless";
    // Must be set before the time lines below, which read this member as their end and, for
    // bosses, as their interval.
    duration = endless.duration;
    // With EndlessHpScale at 10, wave 18 is 3 waves past the limit and adds 30 to the stage's
    // hp_scale. The lower bound of 0 keeps waves before 15 from reducing it.
    const int32_t scaledWaves = std::max(0, WrapSub(player.CurLevelCount, LastUnscaledWave));
    hp_scale = WrapAdd(endless.hp_scale, WrapMul(scaledWaves, GameConfig::I().EndlessHpScale));
    boss_finish = endless.boss_finish;

    auto& lines = EndlessLevelTimeLines;
    lines.push_back(
        {MonsterType::Normal, endless.normal_fixed, endless.normal_random, 0, duration, endless.normal_interval});
    lines.push_back(
        {MonsterType::Elite, endless.elite_fixed, endless.elite_random, 0, duration, endless.elite_interval});
    // A boss entry has no fixed actors, only a count to draw from the rank. Its interval is the
    // whole duration, which is no shorter than the window from its time to the end.
    for (const CsvEndlessLevel::BossInfo& boss : endless.Bosses())
        lines.push_back({MonsterType::Boss, {}, boss.Count, boss.Time, duration, duration});
    for (const CsvEndlessLevel::BossInfo& boss : endless.EpicBosses())
        lines.push_back({MonsterType::EpicBoss, {}, boss.Count, boss.Time, duration, duration});
    return *this;
}

void CsvMapRoomConfigData::Bind(CsvColumns& columns)
{
    columns.Add("nomal", nomal);
    columns.Add("wide", wide);
    columns.Add("tall", tall);
    columns.Add("L1", L1);
    columns.Add("L2", L2);
    columns.Add("L3", L3);
    columns.Add("L4", L4);
    columns.Add("Large", Large);
    columns.Add("RoomMaxNum", RoomMaxNum);
}

// Index 0 is the width and 1 the count, so 40*3 gives 40 or 3. The cell is split again on every
// call.
int32_t CsvMapRoomConfigData::Part(MapRoomType roomType, size_t index) const
{
    // In the order of MapRoomType.
    const std::array cells = {&nomal, &wide, &tall, &L1, &L2, &L3, &L4, &Large};
    const auto shape = static_cast<size_t>(roomType);
    // A negative enum value becomes a huge size_t, so this one test covers both ends of the range.
    if (shape >= cells.size())
        return 0;
    const std::vector<std::string_view> parts = CsvCells::Split(*cells[shape], SplitDot);
    if (index >= parts.size())
        Fail("MapRoom.csv: \"{}\" is not a width and a count", *cells[shape]);
    return CsvCells::ParseInt(parts[index]);
}

void CsvBattleDebuffSetting::Bind(CsvColumns& columns)
{
    columns.Add("id", id);
    columns.Add("node_count", node_count);
    columns.Add("level", level);
}

} // namespace Velmora

#pragma once

#include "actors/MonsterType.h"
#include "battlefield/MapRoomType.h"
#include "data/csv/CsvBase.h"
#include "progress/Difficulty.h"

namespace Velmora {

class Player;

// Difficulty.csv: a choice of the difficulty screen, with its map and its waves.
class CsvDifficulty final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    const std::string& name() const;
    const std::string& desc() const;

    int32_t tid = 0;
    std::string identify;
    bool can_select = false;
    bool need_unlock = false;
    int32_t unlock_by = 0; // an achievement
    Difficulty difficulty{};
    std::string res; // the map
    std::vector<int32_t> levels;
    std::vector<int32_t> endless_levels;
    std::string icon;
};

// Basic stages follow each other in a chain; after them, normal stages repeat with a boss stage every fifth wave.
enum class EndlessLevelType : int32_t {
    Basic = 0,
    Normal = 1,
    Boss = 2,
};

// EndlessLevel.csv: a wave of endless mode, which names how many enemies come rather than which.
class CsvEndlessLevel final : public CsvBase {
public:
    struct BossInfo {
        int32_t Time = 0;
        int32_t Count = 0;
    };

    void Bind(CsvColumns& columns) override;

    // boss and epic_boss read in pairs; an odd last number is ignored.
    const std::vector<BossInfo>& Bosses() const;
    const std::vector<BossInfo>& EpicBosses() const;
    int32_t NextID(const Player& player) const;

    int32_t id = 0;
    int32_t next_level = 0;
    EndlessLevelType endless_type{};
    int32_t endless_normal = 0;
    int32_t endless_boss = 0;
    int32_t hp_scale = 0; // percent
    int32_t duration = 0; // milliseconds
    int32_t normal_random = 0;
    std::vector<int32_t> normal_fixed;
    int32_t normal_interval = 0;
    int32_t elite_random = 0;
    std::vector<int32_t> elite_fixed;
    int32_t elite_interval = 0;
    std::vector<int32_t> boss;
    std::vector<int32_t> epic_boss;
    bool boss_finish = false;

private:
    CsvCache<std::vector<BossInfo>> m_bosses;
    CsvCache<std::vector<BossInfo>> m_epicBosses;
};

// Level.csv: one timed wave of a run.
class CsvLevel final : public CsvBase {
public:
    // The id of every level that is made from an endless stage.
    static constexpr int32_t FakeID = -128;

    // A formation that spawns again and again between two times.
    struct LevelTimeLine {
        std::string Formation;
        int32_t Start = 0;
        int32_t End = 0;
        int32_t Interval = 0;
    };

    // The same in endless mode: the Fixed actors, and RandomCount more of the rank.
    struct EndlessLevelTimeLine {
        Velmora::MonsterType MonsterType{};
        std::vector<int32_t> Fixed;
        int32_t RandomCount = 0;
        int32_t Start = 0;
        int32_t End = 0;
        int32_t Interval = 0;
    };

    void Bind(CsvColumns& columns) override;

    // formations read in groups of four; an incomplete last group is ignored.
    const std::vector<LevelTimeLine>& LevelTimeLines() const;
    // The actor ids of all formations, once each. Throws for a formation that does not exist.
    const std::vector<int32_t>& Enemys() const;
    // Turns a fresh row into the level of an endless stage. The row is in no table: its maker owns it.
    CsvLevel& TransFromEndless(const CsvEndlessLevel& endless, const Player& player);

    int32_t tid = 0;
    std::string name;
    int32_t next_level = 0;
    int32_t hp_scale = 0; // percent
    int32_t duration = 0; // milliseconds
    std::string desc;
    std::string formations;
    bool boss_finish = false;
    bool endlessLevel = false;

    // Filled by TransFromEndless.
    const CsvEndlessLevel* relatedEndlessLevel = nullptr;
    std::vector<EndlessLevelTimeLine> EndlessLevelTimeLines;

private:
    CsvCache<std::vector<LevelTimeLine>> m_timeLines;
    CsvCache<std::vector<int32_t>> m_enemies;
};

// MapRoom.csv: for each shape of room, its width and how many of it a map may have (40*3).
class CsvMapRoomConfigData final : public CsvBase {
public:
    static constexpr char SplitDot = '*';

    void Bind(CsvColumns& columns) override;

    // Both are 0 for a shape that has no column.
    int32_t GetRoomTypeWidth(MapRoomType roomType) const { return Part(roomType, 0); }
    int32_t GetRoomTypeMaxCount(MapRoomType roomType) const { return Part(roomType, 1); }

    std::string nomal;
    std::string wide;
    std::string tall;
    std::string L1;
    std::string L2;
    std::string L3;
    std::string L4;
    std::string Large;
    int32_t RoomMaxNum = 0;

private:
    int32_t Part(MapRoomType roomType, size_t index) const;
};

// The level of the handicap that a number of nodes brings. The table manager reads no file of these.
class CsvBattleDebuffSetting final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override;

    int32_t id = 0;
    int32_t node_count = 0;
    int32_t level = 0;
};

} // namespace Velmora

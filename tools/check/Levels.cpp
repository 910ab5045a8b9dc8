/*
 * Checks formations, the levels of normal and endless mode, difficulties with their arenas, and
 * one actor row; CheckLevels walks the assets and tables and hands each item to its own function.
 * LevelChain, FormationsOf and MembersOf lead from a difficulty's first level to the actors met on
 * the way. CheckDifficulty uses the first of them to test that a run ends, and the coverage checks
 * use all three.
 */
#include "check/Levels.h"

#include "actors/MonsterType.h"
#include "battlefield/EnemyFormationData.h"
#include "battlefield/GameConfig.h"
#include "battlefield/MapData.h"
#include "check/Checks.h"
#include "data/assets/AssetManager.h"
#include "data/csv/CsvCells.h"
#include "data/rows/LevelRows.h"
#include "engine/assets/AssetStore.h"

namespace Velmora::Check {

namespace {

// A level's formations cell is a list of these: name, start, end, interval.
constexpr size_t GroupSize = 4;

// World units, counted along both axes. Enemies appear 20 away, which on a diagonal is this far.
constexpr float FarthestSpawn = 28.3f;

void CheckFormation(Content& content, const AssetEntry& entry)
{
    // The loader takes the bare name, so for an entry formations/abc it is asked for abc.
    const EnemyFormationData& formation =
        Require(AssetManager::LoadEnemyFormationSync(entry.name.substr(entry.name.rfind('/') + 1)));
    const auto expect = [&](bool holds, std::string_view message) {
        return content.report.Expect(holds, entry.name, message);
    };
    expect(!formation.EnemyFormations.empty(), "has no members");
    for (const auto& member : formation.EnemyFormations) {
        const Row* actor = content.Table("Actor").Find(member.ID);
        // Without a row there is no rank to judge by, so the member's other checks are skipped.
        if (!expect(actor, fmt::format("there is no actor {}", member.ID)))
            continue;
        const MonsterType rank = actor->As<MonsterType>("monstertype");
        if (rank == MonsterType::Boss || rank == MonsterType::EpicBoss)
            expect(formation.BossFormation, "holds a boss, so it must set BossFormation");
        // The sum of the distances along both axes is at most the straight distance times the root
        // of 2, whatever the direction. A member at 3, 4 gives 5 * 1.414 = 7.07, so 28.3 + 7.07 =
        // 35.37 must stay below RemoveDistance.
        const float reach = std::hypot(member.Position.x, member.Position.y) * std::sqrt(2.0f);
        if (rank == MonsterType::Normal)
            expect(FarthestSpawn + reach < GameConfig::I().RemoveDistance,
                   "a member stands so far out that it may be removed as soon as it appears");
    }
}

void CheckLevel(const Row& level)
{
    level.Expect(level.Id() != CsvLevel::FakeID, "tid", "is reserved for endless mode");
    level.Expect(level.Int("duration") > 0, "duration", "must be above 0");
    const std::vector<std::string> parts = level.Parts("formations", '&');
    level.Expect(!parts.empty() && parts.size() % GroupSize == 0, "formations", "must be whole groups of four");
    // The bound lets only whole groups through. With 6 parts the group at 0 is read and the other
    // two parts are not, so parts[i + 3] stays in range.
    for (size_t i = 0; i + GroupSize <= parts.size(); i += GroupSize) {
        const auto expect = [&](bool holds, std::string_view message) {
            return level.Expect(holds, "formations", fmt::format("{} {}", parts[i], message));
        };
        const EnemyFormationData* formation = AssetManager::LoadEnemyFormationSync(parts[i]);
        const auto start = CsvCells::TryParseInt(parts[i + 1]);
        const auto end = CsvCells::TryParseInt(parts[i + 2]);
        const auto interval = CsvCells::TryParseInt(parts[i + 3]);
        // The times are dereferenced below, so a group that lacks its formation or one of the
        // numbers must stop here. Only the first of the two faults is reported.
        if (!expect(formation, "is no formation") || !expect(start && end && interval, "needs three times"))
            continue;
        expect(*interval > 0 && *start <= *end, "needs an interval above 0, and a start before its end");
        // A first interval that runs past the end means a single appearance. With start 0,
        // interval 40, end 30 and duration 60, the sum of 40 is below 60 and is a fault; an
        // interval of 60 passes.
        if (formation->BossFormation && level.Flag("boss_finish") && *start + *interval > *end)
            expect(*start + *interval >= level.Int("duration"),
                   "comes once, so start + interval must reach the duration, or its death does not end the level");
    }
}

void CheckEndlessLevel(const Row& level)
{
    for (const std::string_view column : {"duration", "normal_interval", "elite_interval"})
        level.Expect(level.Int(column) > 0, column, "must be above 0");
    // An empty list passes, since 0 is an even size.
    for (const std::string_view column : {"boss", "epic_boss"})
        level.Expect(level.Ints(column).size() % 2 == 0, column, "must be whole pairs");
    // The type decides which columns lead onward: Basic needs next_level, and any other type needs
    // both of the endless columns.
    if (level.Is("endless_type", EndlessLevelType::Basic)) {
        level.Expect(level.Int("next_level") != 0, "next_level", "endless mode must go on");
    } else {
        for (const std::string_view column : {"endless_normal", "endless_boss"})
            level.Expect(level.Int(column) != 0, column, "endless mode must go on");
    }
}

void CheckArena(Content& content, const Row& difficulty)
{
    const Ref<MapData> map = AssetManager::LoadMapData(difficulty.Text("res"));
    // Everything below reads the map, so a missing record ends the check here.
    if (!difficulty.Expect(!!map, "res", "there is no such map record"))
        return;
    const std::string record = "maps/records/" + difficulty.Text("res");
    const auto expect = [&](bool holds, std::string_view message) { content.report.Expect(holds, record, message); };
    // One colour channel above 0 is enough, as long as the intensity is above 0 too.
    expect(map->GL_Intensity > 0 && map->GL_R + map->GL_G + map->GL_B > 0, "the room would be black");
    for (const ActorObjInfo& actor : map->ActorObjs)
        expect(content.Table("Actor").Find(actor.ID), fmt::format("there is no actor {}", actor.ID));
    // NeedTemplate reports a missing map itself, under the name of the record, so there is nothing
    // to add when it returns null.
    if (const SceneObject* room = content.NeedTemplate(AssetKeys::GetMapPath(map->Name), record))
        for (const std::string_view node : {"Grid", "MapActor", "BattleActor", "Light", "Effect"})
            expect(room->Find(fmt::format("Rotation/{}", node)), fmt::format("its map needs a node Rotation/{}", node));
}

void CheckDifficulty(Content& content, const Row& row)
{
    CheckArena(content, row);
    const Difficulty difficulty = row.As<Difficulty>("difficulty");
    const bool training = difficulty == Difficulty::Train;
    // Training has a tid of its own, 10000. For the others the tid equals the number of the
    // enumerator.
    row.Expect(row.Id() == (training ? 10000 : static_cast<int32_t>(difficulty)), "difficulty",
               "does not match the tid");
    row.Expect(row.Flag("can_select") == (!training && difficulty != Difficulty::Daily), "can_select",
               "exactly the difficulties 0 to 5 can be selected");
    row.Expect(training || row.Has("levels"), "levels", "must not be empty");
    // Difficulty Zero is left out: it can be selected and still needs no endless levels.
    if (row.Flag("can_select") && difficulty != Difficulty::Zero)
        row.Expect(row.Has("endless_levels"), "endless_levels", "must not be empty");
    for (const int32_t first : row.Ints("levels")) {
        // The last row shows why the chain stopped. A next_level of 0 is a proper end, while a
        // loop or a missing row leaves another number there: if level 1 leads to 2 and 2 back to
        // 1, the chain is 1, 2 and its last next_level is 1.
        const std::vector<const Row*> chain = LevelChain(content, first);
        row.Expect(!chain.empty() && chain.back()->Int("next_level") == 0, "levels", "the chain never ends");
    }
}

} // namespace

std::vector<const Row*> LevelChain(Content& content, int32_t first)
{
    std::vector<const Row*> chain;
    const Sheet& levels = content.Table("Level");
    // The test for a repeat is what ends a loop; without it, levels that lead back to each other
    // would be added for ever.
    for (const Row* level = levels.Find(first); level && !ListContains(chain, level);
         level = levels.Find(level->Int("next_level")))
        chain.push_back(level);
    return chain;
}

std::vector<std::string> FormationsOf(const Row& level)
{
    const std::vector<std::string> parts = level.Parts("formations", '&');
    std::vector<std::string> names;
    // Takes the first part of each group: a&0&10&5&b&0&10&5 gives a and b. An incomplete last
    // group still gives its name; CheckLevel reports it.
    for (size_t i = 0; i < parts.size(); i += GroupSize)
        names.push_back(parts[i]);
    return names;
}

std::vector<int32_t> MembersOf(const std::string& formation)
{
    std::vector<int32_t> ids;
    if (const EnemyFormationData* data = AssetManager::LoadEnemyFormationSync(formation))
        for (const auto& member : data->EnemyFormations)
            ids.push_back(member.ID);
    return ids;
}

void CheckLevels(Content& content)
{
    // Taken from the asset store and not from the levels, so a formation that no level uses is
    // checked as well.
    for (const AssetEntry& entry : AssetStore::I().Entries())
        if (entry.name.starts_with("formations/"))
            content.report.Attempt(entry.name, [&] { CheckFormation(content, entry); });
    for (const Row& level : content.Table("Level"))
        CheckLevel(level);
    for (const Row& level : content.Table("EndlessLevel"))
        CheckEndlessLevel(level);
    for (const Row& difficulty : content.Table("Difficulty"))
        CheckDifficulty(content, difficulty);
    if (const Row* dummy = content.Table("Actor").Find(20025))
        dummy->Expect(dummy->Is("monstertype", MonsterType::Default), "monstertype",
                      "endless mode would draw the dummy");
}

} // namespace Velmora::Check

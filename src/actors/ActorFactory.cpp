/*
 * Builds an actor in a fixed order: look up the row, copy it into a Player or an Actor, adjust a
 * unit to the current run, attach map functions, then tell the caller and the listeners. Scaling
 * reads the current player, so units made before there is one keep the plain values of their row.
 * Adding to a room is a separate step, which is handed to ActorManager.
 */
#include "actors/ActorFactory.h"

#include "actors/Actor.h"
#include "actors/ActorExt.h"
#include "actors/ActorManager.h"
#include "actors/SaturateToInt.h"
#include "base/Entropy.h"
#include "battlefield/GameConfig.h"
#include "data/CsvManager.h"
#include "data/rows/ActorRows.h"
#include "data/rows/LevelRows.h"
#include "framework/util/Texts.h"
#include "progress/Player.h"
#include "shell/EventHub.h"
#include "skills/MapActorFuncs.h"
#include "skills/SkillFactory.h"

namespace Velmora {
namespace {

constexpr int32_t LevelsPerSpeedUp = 5;

float FromHundredths(int32_t value)
{
    return static_cast<float>(value) / 100.0f;
}

// A plus sign is passed over even before a minus sign, so "+-5" is a number here.
bool IsNumber(std::string_view text)
{
    return FC::TryParseInt(text.starts_with("+-") ? text.substr(1) : text).has_value();
}

float EndlessSpeedUp(const Player& player)
{
    // Integer division counts full steps: 12 levels past the basic count give 2, and with a
    // configured speed-up of 10 the result is 0.2. Below the basic count there is none.
    const int32_t steps = std::max(player.CurLevelCount - Player::EndlessBasicLevelCount, 0) / LevelsPerSpeedUp;
    return FromHundredths(SaturatingMul(GameConfig::I().EndlessMonsterSpeedUp, steps));
}

int32_t UnitMaxHP(const CsvActor& row, const Player& player)
{
    int32_t maxHP = row.hp;
    bool changeRes = false;
    // Listeners can change the value, and setting `changeRes` makes it final. Otherwise the level
    // scales it: 200 with an hp_scale of 150 gives 300.
    EventHub::I().NotifyOnCreatActorWithMaxHP(&row, maxHP, changeRes);
    if (changeRes || row.monstertype == MonsterType::Default || !player.CurCsvLevel)
        return maxHP;
    return SaturateToInt(FromHundredths(maxHP) * static_cast<float>(player.CurCsvLevel->hp_scale));
}

void FillFromRow(Actor& actor, const CsvActor& row, float x, float y)
{
    // The actor keeps a pointer to the row, so the table must outlive it.
    actor.Csv = &row;
    actor.TID = row.tid;
    actor.SetPos({x, y});
    actor.actorType = row.type;
    actor.UID = ActorFactory::CreateToken();
    actor.SightRange = FromHundredths(row.sight_range);
    actor.AttackRange = FromHundredths(row.attack_range);
    actor.EscapeRange = FromHundredths(row.escape_range);
    actor.SpeedBase = FromHundredths(row.move_speed);
    actor.Team = row.Team();
    actor.HP = actor.MaxHP = row.hp;
}

void AddMapFunc(Actor& actor, const std::string& name)
{
    const Ref<Skill> skill = SkillFactory::I().CreateMapFuncSkill(name, actor);
    // A name that yields no map function is logged and skipped, so creation goes on without it.
    if (auto* func = skill ? skill->As<MapActorFuncs>() : nullptr)
        actor.AddActorMapFuncs(*func);
    else
        Log::Error("error MapActorFuncs type {}", name);
}

Ref<Actor> CreatePlayer(const CsvActor& row, float x, float y)
{
    const Ref<Player> player = Make<Player>();
    FillFromRow(*player, row, x, y);
    player->Shell = row.shell;
    // Set before the map function is made, so that code run for it already finds this player, with
    // its row's values filled in.
    Player::SetPlayer(player);
    AddMapFunc(*player, "CollisionDamageFuncs");
    return player;
}

Ref<Actor> CreateOther(const CsvActor& row, float x, float y)
{
    Ref<Actor> actor = Make<Actor>();
    FillFromRow(*actor, row, x, y);
    if (const Player* player = Player::GetPlayer(); player && row.type == ActorType::Unit) {
        if (player->EndlessMode)
            actor->ExtraSpeedAddScale += EndlessSpeedUp(*player);
        // Replaces the row's HP that FillFromRow set, so this must come after it.
        actor->HP = actor->MaxHP = UnitMaxHP(row, *player);
    }
    return actor;
}

} // namespace

Ref<Actor> ActorFactory::CreateActor(int32_t tid, float x, float y, const ActorAction& ActorCreateDone)
{
    const CsvActor* row = CsvManager::I().GetCsvActor(tid);
    if (!row)
        Fail("the actor table has no row {}", tid);

    Ref<Actor> actor = row->is_player ? CreatePlayer(*row, x, y) : CreateOther(*row, x, y);
    if (const std::vector<std::string>* funcs = row->GetListFuns()) {
        // Numbers in the list are parameters of the functions.
        for (const std::string& entry : *funcs)
            if (!IsNumber(entry))
                AddMapFunc(*actor, entry);
    }
    if (ActorExt::IsEliteOrBoss(*row))
        AddMapFunc(*actor, "MonsterSpeedUpByTime");

    // Runs before the event, so listeners see what the caller changed.
    if (ActorCreateDone)
        ActorCreateDone(*actor);
    EventHub::I().NotifyAfterCreateActor(*actor);
    return actor;
}

Ref<Actor> ActorFactory::CreateActorAndAdd(int32_t tid, float x, float y, const ActorAction& ActorCreateDone,
                                           ActorAction afterAddToMap)
{
    Ref<Actor> actor = CreateActor(tid, x, y, ActorCreateDone);
    // `afterAddToMap` waits in the manager until the scene reports the actor as placed.
    ActorManager::I().AddActor(*actor, std::move(afterAddToMap));
    return actor;
}

std::string ActorFactory::CreateToken()
{
    return NewHyphenatedUid();
}

} // namespace Velmora

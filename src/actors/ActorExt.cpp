/*
 * Answers questions about one or two actors without changing them: relative position, distance,
 * side and rank. The overloads that take actors reduce them to positions or teams and pass these
 * on, so the real rules sit in the overloads for Pos and Team. Supplies are judged by their
 * summoner's team. Sight is measured from the current player, and buff rules come from the tables.
 */
#include "actors/ActorExt.h"

#include "actors/Actor.h"
#include "data/CsvManager.h"
#include "data/rows/ActorRows.h"
#include "framework/geometry/Utils.h"
#include "progress/Player.h"

namespace Velmora::ActorExt {
namespace {

bool IsSuppliesOfSomeone(const Actor& actor)
{
    return actor.SuppliesEffectNode && actor.Summoner;
}

} // namespace

RelPos GetRelPos(Pos a, Pos b)
{
    if (a == b)
        return RelPos::Same;
    if (a.x == b.x)
        return a.y > b.y ? RelPos::Up : RelPos::Down;
    if (a.y == b.y)
        return a.x > b.x ? RelPos::Right : RelPos::Left;
    // Both axes differ from here on, so strict comparisons settle the rest. With a = (1, 1) and b
    // = (3, 4) the answer is DownLeft.
    if (a.x < b.x)
        return a.y > b.y ? RelPos::UpLeft : RelPos::DownLeft;
    return a.y > b.y ? RelPos::UpRight : RelPos::DownRight;
}

RelPos GetRelPos(const Actor& me, const Actor& target)
{
    return GetRelPos(me.Pos(), target.Pos());
}

bool IsFaceTo(const Actor& me, const Actor& target)
{
    // The relation tells where `me` stands, so the facing must be its opposite: from (5, 2) a
    // target at (3, 2) needs Dir::Left. Diagonals and a shared position give false.
    switch (GetRelPos(me, target)) {
    case RelPos::Right: return me.Dir == Dir::Left;
    case RelPos::Left: return me.Dir == Dir::Right;
    case RelPos::Up: return me.Dir == Dir::Down;
    case RelPos::Down: return me.Dir == Dir::Up;
    default: return false;
    }
}

bool IsUDLR(const Actor& me, const Actor& target)
{
    return (me.x == target.x) != (me.y == target.y);
}

bool IsSamePosOrFaceTo(const Actor& me, const Actor& target)
{
    return me.Pos() == target.Pos() || IsFaceTo(me, target);
}

Pos ToPos(Dir dir)
{
    return Utils::ToPos(Utils::ToV2(dir));
}

Dir ToDir(Pos pos)
{
    if (pos != Pos::zero)
        return Utils::ToDir(Utils::ToV2(pos));
    fmt::print("To dir error : pos is wrong {}\n", pos.ToString());
    return Dir::Right;
}

float Distance(Pos a, Pos b)
{
    return Pos::Distance(a, b);
}

float Distance(const Actor& me, const Actor& target)
{
    return Distance(me.Pos(), target.Pos());
}

float DistanceFromWeapon(const Actor& me, const Actor& target)
{
    return Distance(me.CenterPoint, target.Pos());
}

bool IsInRange(const Actor& me, const Actor& target, float dis)
{
    // A target 3 across and 4 up is 7 away here, so a range of 5 misses it.
    return dis >= Distance(me, target);
}

bool CheckActorInPlayerSight(const Actor& target)
{
    const Player* player = Player::GetPlayer();
    if (!player) {
        Log::Error("player can not be null");
        return false;
    }
    return IsInRange(*player, target, player->SightRange);
}

float CalActorsDistance(const Actor& self, const Actor& target)
{
    return CalActorsAndPOsDistance(self, target.Pos());
}

float CalActorsAndPOsDistance(const Actor& self, Pos pos)
{
    // `self` is measured from Position() but the other end from a Pos, so swapping two actors can
    // change the result.
    return Base::Distance(self.Position(), Utils::ToV2(pos));
}

bool IsEnemy(const Actor& me, const Actor& target)
{
    const Actor* side = &me;
    // Climbs through supplies of supplies, so the chain of summoners must not loop. `target` keeps
    // its own team.
    while (IsSuppliesOfSomeone(*side))
        side = side->Summoner;
    return IsEnemy(side->Team, target.Team);
}

bool IsEnemy(Team t, const Actor& target)
{
    return IsEnemy(t, target.Team);
}

bool IsEnemy(Team t0, Team t1)
{
    const bool isPracticeTarget = t1 == Team::CanHitByPlayerSummoned || t1 == Team::TrainDummy;
    return (t0 == Team::Player && isPracticeTarget) || IsEnemyEach(t0, t1);
}

bool IsEnemyEach(Team t0, Team t1)
{
    return (static_cast<int32_t>(t0) & static_cast<int32_t>(t1)) == 0;
}

bool CheckBuffCanAdd(const Actor* releaser, const Actor& target, int32_t buffID)
{
    constexpr int32_t ForEnemies = 0;
    constexpr int32_t ForFriends = 1;

    const CsvActorBuff* row = CsvManager::I().GetCsvActorBuff(buffID);
    if (!releaser || !row)
        return false;
    const Team side = IsSuppliesOfSomeone(*releaser) ? releaser->Summoner->Team : releaser->Team;
    // The plain rule is used here, so the practice targets of IsEnemy get no exception.
    const bool opposed = IsEnemyEach(side, target.Team);
    // Lets a friendly buff reach the releaser's own summon even when the teams are opposed.
    const bool isOwnMinion = target.SummonEffectNode && target.Summoner.Get() == releaser;
    if (row->effect_target == ForFriends)
        return isOwnMinion || !opposed;
    return row->effect_target == ForEnemies && opposed;
}

bool IsEliteOrBoss(const CsvActor& Csv)
{
    // Relies on the enum order: a type placed between Elite and EpicBoss counts as well.
    return Csv.monstertype >= MonsterType::Elite && Csv.monstertype <= MonsterType::EpicBoss;
}

bool IsBoss(const Actor& actor)
{
    const MonsterType type = Require(actor.Csv).monstertype;
    return type == MonsterType::Boss || type == MonsterType::EpicBoss;
}

ExperimentTargetType GetExperimentTargetType(const Actor& actor)
{
    const CsvActor& row = Require(actor.Csv);
    // The side comes from the row, so a later change of actor.Team has no influence.
    if (row.Team() == Team::Player && row.is_player)
        return ExperimentTargetType::Player;
    if (row.Team() != Team::Enemy)
        return ExperimentTargetType::Unknow;
    switch (row.monstertype) {
    case MonsterType::Normal: return ExperimentTargetType::NormalEnemy;
    case MonsterType::Elite: return ExperimentTargetType::EliteEnemy;
    case MonsterType::Boss:
    case MonsterType::EpicBoss: return ExperimentTargetType::Boss;
    default: return ExperimentTargetType::Unknow;
    }
}

} // namespace Velmora::ActorExt

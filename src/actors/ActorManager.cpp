/*
 * Carries actors through adding, changes of HP, death and removal, and announces the steps on
 * EventHub, whose listeners can change a loss or veto a death. Damage runs from ActorLoseHP
 * through ActorForceLoseHp to ActorDie, which removes the actor from its room and clears its
 * skills. ForceDie skips the vetoes and goes straight to removal. Adding takes two calls: AddActor
 * stores a callback, and AfterActorAddToMapFromMapScene runs it once the actor is placed.
 */
#include "actors/ActorManager.h"

#include "actors/Actor.h"
#include "actors/ActorExt.h"
#include "actors/SaturateToInt.h"
#include "battlefield/MapRoomData.h"
#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "data/rows/ActorRows.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/SkillNodeEx.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "shell/EventHub.h"
#include "skills/MapActorFuncs.h"
#include "skills/SkillManager.h"
#include "skills/attacks/ActorMark.h"
#include "skills/buffs/ActorBuff.h"
#include "skills/buffs/BuffManager.h"
#include "skills/damage/DamageCalcInputDataWrap.h"
#include "skills/damage/DamageCalcResult.h"
#include "skills/talents/CharacterSkill.h"
#include "ui/audio/SoundManager.h"

namespace Velmora {
namespace {

bool InTrainingRoom()
{
    const MapScene* scene = MapSceneManager::CurMapScene;
    return scene && scene->IsTrainMode();
}

// Removing an item may remove or add others, so the list is read afresh each time. An item that its removal leaves in
// place is dropped, or the loop would never end.
template <class T, class Remove>
void Drain(std::vector<Ref<T>>& list, Remove remove)
{
    while (!list.empty()) {
        // The Ref keeps the item alive while it is removed, which also makes the pointer
        // comparison below valid.
        const Ref<T> first = list.front();
        remove(*first);
        if (!list.empty() && list.front().Get() == first.Get())
            list.erase(list.begin());
    }
}

} // namespace

PlayerManager& ActorManager::PM()
{
    return PlayerManager::I();
}

void ActorManager::AddActor(Actor& actor, ActorAction afterDone)
{
    // Stored before the event, since a listener may place the actor at once and the callback has
    // to be there by then.
    ActorAddDoneActionDic.Set(&actor, std::move(afterDone));
    EventHub::I().NotifyOnAddActor(actor);
}

void ActorManager::AfterActorAddToMapFromMapScene(Actor& actor)
{
    ActorAction* entry = ActorAddDoneActionDic.Find(&actor);
    if (!entry)
        return;
    // Taken out before the call, so it runs once and may itself add the same actor again without
    // losing the new entry.
    const ActorAction afterDone = std::move(*entry);
    ActorAddDoneActionDic.Remove(&actor);
    if (afterDone)
        afterDone(actor);
}

void ActorManager::CancelAdd(Actor& actor)
{
    ActorAddDoneActionDic.Remove(&actor);
}

void ActorManager::ActorLoseHP(Actor& actor, int32_t hp, bool forecelose, const DamageCalcResult* calcResult)
{
    int32_t realLoseHp = hp;
    EventHub::I().NotifyBeforeActorLoseHP(actor, realLoseHp);
    // With `forecelose` the listeners still hear of the loss, but their change is ignored: if 10
    // was halved, 10 is lost instead of 5.
    const int32_t amount = forecelose ? hp : realLoseHp;
    if (calcResult && calcResult->Wrap)
        ActorForceLoseHp(actor, amount, calcResult->Wrap->attacker, calcResult->Wrap->SkillNode);
    else
        ActorForceLoseHp(actor, amount, nullptr, nullptr);
}

void ActorManager::ActorForceLoseHp(Actor& actor, int32_t hp, Actor* atker, SkillNode* node)
{
    // The 64-bit difference cannot overflow. HP stops at 0, but the event reports the full amount:
    // 3 HP minus 10 leaves 0 and reports 10.
    actor.HP = std::max(Saturate(int64_t{actor.HP} - hp), 0);
    EventHub::I().NotifyActorLoseHP(actor, hp);
    if (actor.Is<Player>() && SoundManager::Exists())
        SoundManager::I().PlaySE("hurt", true);
    if (actor.HP > 0)
        return;

    bool die = true;
    EventHub::I().NotifyBeforeActorDie(actor, die);
    if (die)
        ActorDie(actor, atker, node);
}

void ActorManager::ActorAddHP(Actor& actor, int32_t hp)
{
    if (actor.CantAddHp)
        return;
    const int32_t amount = SaturateToInt((1 + actor.ExTreatAddScale) * static_cast<float>(hp));
    // A treatment ban still goes through with 0, so the effect and the event occur, while
    // CantAddHp above stops everything.
    ForceAddHp(actor, actor.BanTreat ? 0 : amount, true);
}

void ActorManager::ForceAddHp(Actor& actor, int32_t hp, bool haseffect)
{
    EventHub& hub = EventHub::I();
    // Computed in 64 bits since the sum may pass the int32 range. At 95 of 100 HP, adding 10
    // announces an excess of 5, and the last event still reports 10.
    if (const int64_t excess = int64_t{actor.HP} + hp - actor.MaxHP; excess > 0)
        hub.NotifyOnOverfollowAddHP(actor, Saturate(excess));
    actor.HP = std::min(SaturatingAdd(actor.HP, hp), actor.MaxHP);
    if (haseffect)
        hub.NotifyOnAddActorEffect(actor, "regenhp", false);
    hub.NotifyActorAddHP(actor, hp);
}

void ActorManager::ActorAddMaxHP(Actor& actor, int32_t max, bool syncHP)
{
    // Such an actor accepts a maximum while it has none, then keeps it.
    if (actor.MaxHPIsOne && actor.MaxHP > 0)
        return;
    // The cap rises first, or a full actor could not gain the HP: 100 of 100 plus 20 becomes 120
    // of 120.
    actor.MaxHP = SaturatingAdd(actor.MaxHP, max);
    EventHub::I().NotifyActorAddMaxHP(actor, max);
    if (syncHP)
        ForceAddHp(actor, max, true);
}

void ActorManager::ActorLoseMaxHP(Actor& actor, int32_t max, bool syncHP)
{
    actor.MaxHP = Saturate(int64_t{actor.MaxHP} - max);
    actor.HP = std::min(actor.HP, actor.MaxHP);
    EventHub::I().NotifyActorLoseMaxHP(actor, max);
    if (syncHP)
        ActorLoseHP(actor, max, true, nullptr);
}

void ActorManager::ActorDie(Actor& actor, Actor* atker, SkillNode* node)
{
    if (actor.IsDead())
        return;
    EventHub& hub = EventHub::I();
    // Set before the events, so a nested call from a listener returns at the guard above.
    actor.State = ActorState::Dead;
    hub.NotifyOnActorDied(actor, atker, node);

    // Paid before the veto: a kill counts even if the victim gets up again.
    if (const Player* player = Player::GetPlayer(); player && ActorExt::IsEnemy(actor, *player))
        PM().GetExp(Require(actor.Csv).exp);

    bool die = true;
    hub.NotifyOnCheckInterceptDie(actor, die);
    if (!die) {
        actor.State = ActorState::Alive;
        ForceAddHp(actor, 1, false);
        return;
    }

    const bool isPlayer = actor.Is<Player>();
    // The player stays in the training room: no removal, and the two closing events are not sent.
    if (isPlayer && InTrainingRoom()) {
        hub.NotifyBattleEndWithOutLevel();
        return;
    }
    RemoveActor(actor, "die");
    if (isPlayer)
        hub.NotifyBattleEndWithLevel(false);
    // The actor is still used after leaving the room, so something besides the room's list must
    // keep it alive.
    hub.NotifyAfterActorDied(actor);
    hub.NotifyActorDiedCheckLevelEnd(actor);
}

void ActorManager::ForceDie(Actor& actor)
{
    RemoveActor(actor, "Die");
    if (!actor.Is<Player>())
        return;
    if (InTrainingRoom())
        EventHub::I().NotifyBattleEndWithOutLevel();
    else
        EventHub::I().NotifyBattleEndWithLevel(false);
}

void ActorManager::RemoveActor(Actor& actor, const std::string& reason)
{
    MapRoomData* room = actor.Map();
    if (!room)
        return;
    actor.State = ActorState::Dead;
    room->RemoveActor(actor);
    // Cleared before the event, so listeners meet an actor without buffs.
    ClearAllSkills(actor);
    EventHub::I().NotifyOnRemoveActor(actor, reason);
}

void ActorManager::ClearAllSkills(Actor& actor)
{
    SkillManager& skills = SkillManager::I();
    Drain(actor.Buffs, [](ActorBuff& buff) { BuffManager::I().RemoveActorBuff(buff); });
    Drain(actor.MapFuncs, [&](MapActorFuncs& func) { skills.RemoveMapFunc(func); });
    Drain(actor.Marks, [&](ActorMark& mark) { skills.RemoveMark(mark); });

    Player* player = actor.As<Player>();
    if (!player)
        return;
    PM().RemoveAllPotions();
    // Ending an effect may change the brain list, so a snapshot is walked.
    for (const Ref<BrainNode>& brain : SnapshotOf(player->Brains))
        SkillNodeEx::ForeachNodeFromParent(
            *brain, [](SkillNode& node) { node.EndEffect(); }, true);
    Drain(player->CharacterTalentSkills, [&](CharacterSkill& talent) { skills.RemoveTalentSkill(talent); });
    Drain(player->DailySkills, [&](CharacterSkill& daily) { skills.RemoveDailyCharacterSkill(daily); });
}

const std::vector<Ref<Actor>>& ActorManager::GetSceenActors(const std::string& id) const
{
    // An unknown id needs a list that outlives the call, as the result is a reference.
    static const std::vector<Ref<Actor>> none;
    const Ref<MapScene>* scene = MapSceneManager::I().MapScenes.Find(id);
    return scene ? (*scene)->MapRoomData->Actors : none;
}

Actor* ActorManager::GetActorByToken(const std::string& token) const
{
    const MapScene* scene = MapSceneManager::CurMapScene;
    if (!scene)
        return nullptr;
    for (const Ref<Actor>& actor : scene->MapRoomData->Actors)
        if (actor->UID == token)
            return actor;
    return nullptr;
}

Actor* ActorManager::GetNearestActor(const std::string& mapSceneID, Pos pos,
                                     const std::function<bool(Actor&)>& filter) const
{
    // Here an empty filter finds none, whereas in ActorExt it lets every actor pass.
    if (!filter)
        return nullptr;
    Actor* nearest = nullptr;
    float least = std::numeric_limits<float>::infinity();
    for (const Ref<Actor>& actor : GetSceenActors(mapSceneID)) {
        const float distance = ActorExt::Distance(pos, actor->Pos());
        if (distance < least && filter(*actor)) {
            least = distance;
            nearest = actor;
        }
    }
    return nearest;
}

} // namespace Velmora

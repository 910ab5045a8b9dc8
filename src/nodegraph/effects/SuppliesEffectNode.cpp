/*
 * Drops supplies around a place and, for those that freeze, puts the freeze on the enemies near
 * whoever set it off. The Effect overloads announce the firing and pass to NodeEffect, which
 * creates supply actors one at a time until the count or the room's limit is reached. Each supply
 * carries its node, from which the callback fills in the reward. The freeze comes back as a hub
 * event that names this node.
 */
#include "nodegraph/effects/SuppliesEffectNode.h"

#include "actors/ActorExt.h"
#include "actors/view/ActorObj.h"
#include "battlefield/MapRoomData.h"
#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "data/rows/NodeRows.h"
#include "nodegraph/SkillNodeCsvEx.h"
#include "nodegraph/SkillNodeEx.h"
#include "progress/Player.h"
#include "shell/EventHub.h"
#include "skills/damage/ParameterCal.h"
#include "skills/mapobjects/SuppliesReward.h"

namespace Velmora {
namespace {

// Handed to the freeze buff in place of the node's own duration, which has no part in it.
constexpr float FreezeSeconds = 4;

} // namespace

void SuppliesEffectNode::SetCsvData_Internal(const Velmora::CsvSkillNode& row, DRandom& generator)
{
    SkillEffectNode::SetCsvData_Internal(row, generator);
    RecoverPower = SkillNodeCsvEx::GetRecover(*this, generator);
    dropActorID = row.supplies_actor_id;
    SuppliesType = row.supplies_type;
}

void SuppliesEffectNode::StartEffect()
{
    SkillEffectNode::StartEffect();
    EventHub& hub = EventHub::I();
    hub.OnGameobjectReportActor += Handler(this, &SuppliesEffectNode::OnGameobjectReportActor);
    hub.OnFreezeAllEnemy += Handler(this, &SuppliesEffectNode::OnFreezeAllEnemy);
}

void SuppliesEffectNode::EndEffect()
{
    SkillEffectNode::EndEffect();
    EventHub& hub = EventHub::I();
    hub.OnGameobjectReportActor -= Handler(this, &SuppliesEffectNode::OnGameobjectReportActor);
    hub.OnFreezeAllEnemy -= Handler(this, &SuppliesEffectNode::OnFreezeAllEnemy);
}

// A node without a parent gives 0 and so drops nothing.
int32_t SuppliesEffectNode::GetRecoverPowerWithAddScale() const
{
    return ParentNode() ? ToInt(ParameterCal::GetRecoverPowerWithAddScale(RecoverPower, Player::GetPlayer(), this)) : 0;
}

void SuppliesEffectNode::Effect(Actor* sender)
{
    Actor& giver = sender ? *sender : Player::I();
    Effect(&giver, PlaceNear(giver, 1));
}

void SuppliesEffectNode::Effect(Actor* sender, Vector2 pos)
{
    ReleaseSkill(sender);
    NodeEffect(sender, pos);
}

void SuppliesEffectNode::Effect(Actor* sender, const ActorList& targets)
{
    // Announced once for the whole list. The loop therefore calls NodeEffect, as the overload with
    // a position would announce again for each target.
    ReleaseSkill(sender);
    for (const Ref<Actor>& target : targets)
        NodeEffect(sender, target->Position());
}

void SuppliesEffectNode::NodeEffect(Actor* sender, Vector2 pos)
{
    Player* player = Player::GetPlayer();
    if (BattleEnd() || !player)
        return;

    // Captures nothing and reads the node from the supply itself, so it does not depend on this
    // call still running. The first SuppliesReward found is filled; a supply actor without one is
    // an error in the data.
    const auto fillReward = [](Actor& supply) {
        for (const Ref<MapActorFuncs>& func : supply.MapFuncs) {
            if (auto* reward = func->As<SuppliesReward>()) {
                reward->ReleaseNode = supply.SuppliesEffectNode;
                reward->SuppliesType = supply.SuppliesEffectNode->SuppliesType;
                return;
            }
        }
        Fail("the supply actor {} has no SuppliesReward", supply.TID);
    };
    for (int32_t made = 0; made < GetRecoverPowerWithAddScale(); ++made) {
        // Counted again before each drop, since the drops themselves fill the room. With 98 there
        // and 5 to make, two are dropped and the third pass stops at 100.
        if (SuppliesInRoom() >= MaxSuppliesInRoom)
            return;
        // The spread follows the player's sight, whoever the sender is.
        const Vector2 place = ScatterAround(sender ? *sender : *player, pos, ToInt(player->SightRange));
        SkillNodeEx::CreateSupplies(*this, sender, dropActorID, place, fillReward);
    }
}

// Counts the supplies of all nodes together, so MaxSuppliesInRoom is a shared limit. A missing
// scene, player or room adds 0.
int32_t SuppliesEffectNode::SuppliesInRoom()
{
    // A supply joins the room once it is born, and is not born at once.
    int32_t count = 0;
    if (const MapScene* scene = MapSceneManager::CurMapScene.Get())
        for (const ActorObj* view : scene->GetBoringActorObjs())
            if (view->Actor && view->Actor->SuppliesEffectNode)
                ++count;
    const Player* player = Player::GetPlayer();
    const MapRoomData* room = player ? player->Map() : nullptr;
    return count + (room ? room->SuppliesCount : 0);
}

void SuppliesEffectNode::OnFreezeAllEnemy(Actor* sender, SkillNode* node)
{
    if (node != this || BattleEnd() || !sender || !sender->Map())
        return;
    const float reach = Range(sender);
    // Walks a snapshot, because adding a buff may change the room's list of actors. The reach is
    // measured from the sender and includes its edge.
    for (const Ref<Actor>& actor : SnapshotOf(sender->Map()->Actors))
        if (ActorExt::IsEnemy(*sender, *actor) && ActorExt::Distance(*sender, *actor) <= reach)
            SkillNodeEx::CreateAndAddBuff(*this, Row().buff_id, *actor, sender, FreezeSeconds, 1, 1);
}

} // namespace Velmora

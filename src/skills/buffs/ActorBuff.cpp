/*
 * Holds the layer count of a buff and announces its changes. AddBuffLayer raises the count between
 * two hooks that kinds can override, and ReduceLayer lowers it and hands the buff to BuffManager
 * when nothing is left. ReleaseNode ties the buff to the node it came from, for values and for its
 * end.
 */
#include "skills/buffs/ActorBuff.h"

#include "actors/ActorExt.h"
#include "data/rows/ActorRows.h"
#include "nodegraph/SkillNode.h"
#include "shell/EventHub.h"
#include "skills/buffs/AbnormalBuff.h"
#include "skills/buffs/BuffManager.h"

namespace Velmora {

ActorBuff::ActorBuff(Actor& owner) : MapActorSkill(owner)
{
    HoldOwner();
}

void ActorBuff::OnAttach()
{
    MapActorSkill::OnAttach();
    // A buff without a node matches no event here, so it is not ended this way.
    Listen(EventHub::I().OnSkillNodeLoseEffect, [this](SkillNode& node) {
        if (&node == ReleaseNode)
            BuffManager::I().RemoveActorBuff(*this);
    });
}

bool ActorBuff::CanDamageTarget(const Actor& target) const
{
    // Sides are judged from whoever released the buff, not from its carrier: a debuff that the
    // player puts on a monster can hurt the player's enemies. Without a releaser the base rule
    // applies.
    return Releaser ? ActorExt::IsEnemy(Releaser->Team, target) : MapActorSkill::CanDamageTarget(target);
}

void ActorBuff::InitSkillNode(SkillNode& node)
{
    // Overriding kinds call this first, since GetValueFormNode returns 0 until the node is set.
    ReleaseNode = node;
}

void ActorBuff::AddBuffLayer(int32_t layer, float duration)
{
    if (!Attach && Is<AbnormalBuff>())
        return;
    BeforeAddBuffLayerAct();
    // The count changes between the hooks, so the second one already sees the new total. MaxLayer
    // is not applied here; callers limit the layers.
    BuffLayer += layer;
    AfterAddBuffLayerAct(layer, duration);
}

void ActorBuff::AfterAddBuffLayerAct(int32_t layer, float /*duration*/)
{
    EventHub::I().NotifyOnActorBuffAddLayerEffect(Owner, *this, layer);
    EventHub::I().NotifyActorBuffAddLayer(Owner, *this);
}

void ActorBuff::ReduceLayer(int32_t layer, const std::string& /*tid*/)
{
    // From 3 layers, losing 2 leaves 1 and sends the event; losing 1 more reaches 0 and removes
    // the buff instead.
    BuffLayer -= layer;
    if (BuffLayer <= 0)
        BuffManager::I().RemoveActorBuff(*this);
    else
        EventHub::I().NotifyOnActorBuffRemoveLayerEffect(Owner, *this, layer);
}

void ActorBuff::BuffLayerOverflow(int32_t /*layer*/, float /*duration*/)
{
    EventHub::I().NotifyActorBuffAddLayer(Owner, *this);
}

const std::string& ActorBuff::BuffName() const
{
    return Require(CsvActorBuff).base_id;
}

int32_t ActorBuff::GetValueFormNode(const std::string& key) const
{
    if (!ReleaseNode)
        return 0;
    // IntMin marks a value that could not be read, and is turned into 0 so that it never enters a
    // calculation.
    const int32_t value = ToInt(ReleaseNode->GetValueProperty(key));
    if (value != IntMin)
        return value;
    Log::Info("miss key {0},skillnodeid = {1}", key, ReleaseNode->ID);
    return 0;
}

} // namespace Velmora

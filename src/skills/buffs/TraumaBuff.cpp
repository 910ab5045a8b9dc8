#include "skills/buffs/TraumaBuff.h"

#include "actors/Actor.h"
#include "base/ScopeExit.h"
#include "nodegraph/SkillNode.h"
#include "shell/EventHub.h"

namespace Velmora {

void TraumaBuff::InitSkillNode(SkillNode& node)
{
    AbnormalBuff::InitSkillNode(node);
    EffectValue = static_cast<float>(node.Damage);
}

void TraumaBuff::BeforeAddBuffLayerAct()
{
    EventHub::I().NotifyOnSkillBuffOutburst(*this);
    for (ActorBuff* buff : SnapshotOf(Owner->Buffs))
        if (auto* trauma = buff->As<TraumaBuff>(); trauma && trauma->Attach && !Owner->IsDead())
            trauma->Release();
}

void TraumaBuff::Release()
{
    // A critical release can fire an organ that applies another trauma, which would release this one without end.
    if (std::exchange(m_releasing, true))
        return;
    const ScopeExit done([this] { m_releasing = false; });
    const int32_t damage = SaturatingMul(BuffLayer, ReleaseNode->Damage);
    EventHub::I().NotifyOnActorBuffResolveDamage(ReleaseNode, Releaser, *Owner, damage);
}

} // namespace Velmora

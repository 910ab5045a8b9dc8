/*
 * Decides whether an arriving buff is attached, stacked, used as a refresh, or put in place of an
 * old one. AddActorBuff looks for a partner with MergesInto; buffs with several layers go to
 * Stack, and single-layer ones are compared by node and strength. Removal takes the buff off the
 * owner's list before SkillManager ends it.
 */
#include "skills/buffs/BuffManager.h"

#include "actors/ActorExt.h"
#include "data/rows/ActorRows.h"
#include "shell/EventHub.h"
#include "skills/SkillInterfaces.h"
#include "skills/SkillManager.h"
#include "skills/buffs/ActorBuffWithTime.h"

namespace Velmora {

namespace {

// A stack keeps to one node, but all single-layer buffs of a row compete for one place.
bool MergesInto(const ActorBuff& incoming, const ActorBuff& old)
{
    if (old.CsvActorBuff != incoming.CsvActorBuff || (old.MaxLayer == 1) != (incoming.MaxLayer == 1))
        return false;
    // For a row with 5 layers, nodes A and B keep separate stacks on one actor; with 1 layer they
    // meet and one buff remains.
    return old.MaxLayer == 1 || !old.ReleaseNode || old.ReleaseNode == incoming.ReleaseNode;
}

void Stack(const ActorBuff& incoming, ActorBuff& old, int32_t layer)
{
    const auto* from = incoming.As<ISkillWithPosAndDir>();
    auto* to = old.As<ISkillWithPosAndDir>();
    // Kinds with a place and direction take those of the latest application.
    if (from && to) {
        to->pos = from->pos;
        to->dir = from->dir;
    }
    old.AddBuffLayer(layer, incoming.DurationTime);
}

void Refresh(ActorBuff& incoming, ActorBuff& old)
{
    if (auto* timed = old.As<ActorBuffWithTime>()) {
        timed->ChangeBuffTime(incoming.DurationTime);
        // Sent only for timed buffs, and it carries the newcomer, although that one is never
        // attached.
        EventHub::I().NotifyActorBuffAddLayer(incoming.Owner, incoming);
    }
}

} // namespace

void BuffManager::AddActorBuff(ActorBuff& actorBuff, int32_t layer)
{
    Actor& owner = *actorBuff.Owner;
    if (!ActorExt::CheckBuffCanAdd(actorBuff.Releaser, owner, Require(actorBuff.CsvActorBuff).id))
        return;

    if (ActorBuff* old = nullptr; CheckActorBuffExit(actorBuff, owner, old)) {
        if (actorBuff.MaxLayer != 1) {
            Stack(actorBuff, *old, layer);
            return;
        }
        // Against an old strength of 20 from another node, 10 merely refreshes, while 20 or 30
        // replaces. From the same node even 30 only refreshes.
        if (old->ReleaseNode == actorBuff.ReleaseNode || actorBuff.EffectValue < old->EffectValue) {
            Refresh(actorBuff, *old);
            return;
        }
        RemoveActorBuff(*old);
    }

    // The layers come after activation because AddBuffLayer ignores a harmful buff that is not
    // attached. Bringing 5 layers to a MaxLayer of 3 starts with 3.
    owner.AddActorBuff(actorBuff);
    SkillManager::I().ActiveSkill(&actorBuff);
    actorBuff.AddBuffLayer(std::min(layer, actorBuff.MaxLayer), actorBuff.DurationTime);
    EventHub::I().NotifyOnAddActorBuff(actorBuff);
}

void BuffManager::RemoveActorBuff(ActorBuff& buff)
{
    if (!ListContains(buff.Owner->Buffs, &buff))
        return;
    // Off the list first: if ending the skill leads back here through ReduceLayer, the check above
    // stops the second removal.
    buff.Owner->RemoveActorBuff(buff);
    SkillManager::I().RemoveSkill(&buff);
    EventHub::I().NotifyOnRemoveActorBuff(buff);
}

void BuffManager::AddBuffLayer(ActorBuff& actorBuff, float duration, int32_t layer)
{
    if (actorBuff.MaxLayer != 1)
        actorBuff.AddBuffLayer(layer, duration);
}

bool BuffManager::CheckActorBuffExit(const ActorBuff& newBuff, const Actor& owner, ActorBuff*& buff) const
{
    const auto found =
        std::ranges::find_if(owner.Buffs, [&](const ActorBuff* old) { return MergesInto(newBuff, *old); });
    // Without a match the out parameter is set to null, so callers never see a stale pointer.
    buff = found == owner.Buffs.end() ? nullptr : found->Get();
    return buff != nullptr;
}

} // namespace Velmora

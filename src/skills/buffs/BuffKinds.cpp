#include "actors/ActorManager.h"
#include "framework/collections/FC.h"
#include "progress/Player.h"
#include "shell/EventHub.h"
#include "skills/SkillCsvAnyKey.h"
#include "skills/SkillKinds.h"
#include "skills/buffs/BlazeBuff.h"
#include "skills/buffs/DotBuff.h"
#include "skills/buffs/ScaleBuff.h"
#include "skills/buffs/TraumaBuff.h"
#include "skills/damage/DamageCalcResult.h"

namespace Velmora {

namespace {

// A chance to dodge each hit, which does not grow with layers.
class ImmuneDamage final : public GainBuff {
public:
    using GainBuff::GainBuff;

    void InitSkillNode(SkillNode& node) override
    {
        GainBuff::InitSkillNode(node);
        EffectValue = static_cast<float>(GetValueFormNode(SkillCsvAnyKey::dodge)) / 100;
    }

    void OnAttach() override
    {
        GainBuff::OnAttach();
        Listen(EventHub::I().OnBeforeExecuteDamageResult, [this](DamageCalcResult& result) {
            if (IsOwner(result.Damaged) && FC::GetRandomResult0_1(EffectValue, Player::I().BattleDRandom))
                result.Damage = 0;
        });
    }
};

// Kills its owner once a hit leaves it at or below a share of its hit points.
class ExecuteBuff final : public AbnormalBuff {
public:
    using AbnormalBuff::AbnormalBuff;

    void InitSkillNode(SkillNode& node) override
    {
        AbnormalBuff::InitSkillNode(node);
        EffectValue = static_cast<float>(GetValueFormNode(SkillCsvAnyKey::ExcuteHpScale)) / 100;
    }

    void OnAttach() override
    {
        AbnormalBuff::OnAttach();
        Listen(EventHub::I().OnActorLoseHP, [this](Actor& actor, int /*hp*/) {
            if (!IsOwner(&actor) || actor.IsDead() || actor.GetHPScale() > EffectValue)
                return;
            EventHub::I().NotifyOnAddActorEffect(actor, "executeeffect", false);
            ActorManager::I().ActorDie(actor, Releaser, ReleaseNode);
        });
    }
};

// Holds its owner still. The end of any group thaws it, even when others remain.
class FreezeBuff final : public AbnormalBuff {
public:
    using AbnormalBuff::AbnormalBuff;
    using AbnormalBuff::ReduceLayer;

    void ReduceLayer(int32_t layer, const std::string& tid) override
    {
        AbnormalBuff::ReduceLayer(layer, tid);
        EventHub::I().NotifyOnActorFreeze(*Owner, false);
    }

private:
    void AddLayer(SkillTaskDataWrap& /*wrap*/) override { EventHub::I().NotifyOnActorFreeze(*Owner, true); }
};

} // namespace

void AddBuffKinds(SkillKinds& kinds)
{
    kinds.Add("AtkSpeedUp", MakeSkill<AtkSpeedUp>);
    kinds.Add("DamageAdd", MakeSkill<DamageAdd>);
    kinds.Add("MoveSpeedUp", MakeSkill<MoveSpeedUp>);
    kinds.Add("ImmuneDamage", MakeSkill<ImmuneDamage>);

    kinds.Add("MoveSpeedDown", MakeSkill<MoveSpeedDown>);
    kinds.Add("SufferDamageAdd", MakeSkill<SufferDamageAdd>);
    kinds.Add("ExecuteBuff", MakeSkill<ExecuteBuff>);
    kinds.Add("FreezeBuff", MakeSkill<FreezeBuff>);
    kinds.Add("BlazeBuff", MakeSkill<BlazeBuff>);
    kinds.Add("TraumaBuff", MakeSkill<TraumaBuff>);
    kinds.Add("DotBuff", MakeSkill<DotBuff>);

    // A row that names a base gets a buff that only counts layers.
    kinds.Add("ActorBuff", MakeSkill<ActorBuff>);
    kinds.Add("ActorBuffWithTime", MakeSkill<ActorBuffWithTime>);
    kinds.Add("ActorBuffWithTimeNoOverlay", MakeSkill<ActorBuffWithTimeNoOverlay>);
    kinds.Add("GainBuff", MakeSkill<GainBuff>);
    kinds.Add("AbnormalBuff", MakeSkill<AbnormalBuff>);
}

} // namespace Velmora

/*
 * Adds a percentage per layer to one float of the owner and takes the same amount back when the
 * group goes. InitSkillNode turns the node's value into a fraction, AddLayer applies it and
 * records the sum in the group's wrap, and ReduceLayer subtracts that record. The concrete buffs
 * choose only the node key, the scale and the record key.
 */
#include "skills/buffs/ScaleBuff.h"

#include "actors/Actor.h"
#include "skills/SkillCsvAnyKey.h"
#include "skills/buffs/SkillTaskDataWrap.h"

namespace Velmora {

template <class Category>
void ScaleBuff<Category>::InitSkillNode(SkillNode& node)
{
    Category::InitSkillNode(node);
    // A node value of 15 becomes 0.15, so a group of 2 layers adds 0.3.
    this->EffectValue = static_cast<float>(this->GetValueFormNode(m_nodeKey)) / 100;
}

template <class Category>
void ScaleBuff<Category>::AddLayer(SkillTaskDataWrap& wrap)
{
    const float amount = this->EffectValue * static_cast<float>(wrap.layer);
    (*this->Owner).*m_scale += amount;
    wrap.Value.Set(m_recordKey, amount);
}

template <class Category>
void ScaleBuff<Category>::ReduceLayer(SkillTaskDataWrap& wrap)
{
    (*this->Owner).*m_scale -= wrap.Value.At(m_recordKey);
    Category::ReduceLayer(wrap);
}

// The template's bodies live in this source file, so the header's extern declarations rely on
// these two instantiations to link.
template class ScaleBuff<GainBuff>;
template class ScaleBuff<AbnormalBuff>;

AtkSpeedUp::AtkSpeedUp(Actor& owner)
    : ScaleBuff(owner, SkillCsvAnyKey::AtkSpeedUpScale, &Actor::AttackSpeedAddScale, "addatkspeed")
{
}

DamageAdd::DamageAdd(Actor& owner)
    : ScaleBuff(owner, SkillCsvAnyKey::PerLayerDamageAddScale, &Actor::DamageAddScale, "adddamage")
{
}

MoveSpeedUp::MoveSpeedUp(Actor& owner)
    : ScaleBuff(owner, SkillCsvAnyKey::MoveUpScale, &Actor::ExtraSpeedAddScale, "addv")
{
}

MoveSpeedDown::MoveSpeedDown(Actor& owner)
    : ScaleBuff(owner, SkillCsvAnyKey::MoveUpScale, &Actor::ExtraSpeedAddScale, "addv")
{
}

SufferDamageAdd::SufferDamageAdd(Actor& owner)
    : ScaleBuff(owner, SkillCsvAnyKey::SufferDamageAddScale, &Actor::SufferDamageAddScale, "damageadd")
{
}

} // namespace Velmora

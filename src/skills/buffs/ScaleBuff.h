#pragma once

#include "skills/buffs/AbnormalBuff.h"
#include "skills/buffs/GainBuff.h"

namespace Velmora {

// A buff whose every layer adds a percentage from its node to one of its owner's scales.
template <class Category>
class ScaleBuff : public Category {
public:
    ScaleBuff(Actor& owner, const char* nodeKey, float Actor::*scale, const char* recordKey)
        : Category(owner), m_nodeKey(nodeKey), m_scale(scale), m_recordKey(recordKey)
    {
    }

    using Category::ReduceLayer;
    void InitSkillNode(SkillNode& node) override;

private:
    void AddLayer(SkillTaskDataWrap& wrap) override;
    void ReduceLayer(SkillTaskDataWrap& wrap) override;

    const char* m_nodeKey;
    float Actor::*m_scale;
    const char* m_recordKey;
};

extern template class ScaleBuff<GainBuff>;
extern template class ScaleBuff<AbnormalBuff>;

class AtkSpeedUp final : public ScaleBuff<GainBuff> {
public:
    explicit AtkSpeedUp(Actor& owner);
};

class DamageAdd final : public ScaleBuff<GainBuff> {
public:
    explicit DamageAdd(Actor& owner);
};

class MoveSpeedUp final : public ScaleBuff<GainBuff> {
public:
    explicit MoveSpeedUp(Actor& owner);
};

// Adds its value like the others, so its node must carry a negative one.
class MoveSpeedDown final : public ScaleBuff<AbnormalBuff> {
public:
    explicit MoveSpeedDown(Actor& owner);
};

class SufferDamageAdd final : public ScaleBuff<AbnormalBuff> {
public:
    explicit SufferDamageAdd(Actor& owner);
};

} // namespace Velmora

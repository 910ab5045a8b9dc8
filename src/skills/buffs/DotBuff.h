#pragma once

#include "skills/buffs/AbnormalBuff.h"

namespace Velmora {

// Damage over time. Each group of layers ticks on its own timer and is credited to the node that applied it. With the
// right talent, what is left of it spreads from a dying owner to the enemies around.
class DotBuff final : public AbnormalBuff {
public:
    explicit DotBuff(Actor& owner);

    void InitSkillNode(SkillNode& node) override;
    void OnAttach() override;

private:
    void IntervalTimeEndEffect(SkillTaskDataWrap& wrap) override;
    void OnActorDied(Actor& victim, Actor* killer, SkillNode* node);
};

} // namespace Velmora

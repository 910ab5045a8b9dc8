#pragma once

#include "skills/buffs/AbnormalBuff.h"

namespace Velmora {

// Smoulders until its first group runs out; then the whole stack explodes, wider and harder for each layer.
class BlazeBuff final : public AbnormalBuff {
public:
    using AbnormalBuff::AbnormalBuff;

    int32_t consumeLayer = 0; // the layers that explode; 0 until the first group ends

    void InitSkillNode(SkillNode& node) override;
    void OnDetach() override;

private:
    void DurationEndEffect(SkillTaskDataWrap& wrap) override;
};

} // namespace Velmora

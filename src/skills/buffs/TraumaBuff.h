#pragma once

#include "skills/SkillInterfaces.h"
#include "skills/buffs/AbnormalBuff.h"

namespace Velmora {

// Wounds that open again: each application makes all of the owner's traumas deal their layers' damage, and keep them.
class TraumaBuff final : public AbnormalBuff, public ISkillWithPosAndDir {
public:
    using AbnormalBuff::AbnormalBuff;

    void InitSkillNode(SkillNode& node) override;

private:
    void BeforeAddBuffLayerAct() override;
    void Release();

    bool m_releasing = false;
};

} // namespace Velmora

#pragma once

#include "nodegraph/EnumSuppliesType.h"
#include "skills/SkillInterfaces.h"
#include "skills/mapobjects/InteractSkill.h"

namespace Velmora {

// Supplies that an organ grew: a hit point, a shell, a magnet or a frost.
class SuppliesReward final : public InteractSkill, public IMagnet, public IShowActorScreenEdgeTips {
public:
    using InteractSkill::InteractSkill;

    bool haspick = false;
    EnumSuppliesType SuppliesType = EnumSuppliesType::HP;
    Ref<SkillNode> ReleaseNode;

    void SetSuppliesType(EnumSuppliesType type, SkillNode* node);

private:
    bool CheckInteract(const Actor* actor) const override { return IsPlayer(actor); }
    void InteractEffect(Actor* actor) override;
};

} // namespace Velmora

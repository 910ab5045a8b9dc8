#pragma once

#include "skills/SkillInterfaces.h"
#include "skills/mapobjects/InteractSkill.h"

namespace Velmora {

// An organ that an enemy dropped.
class OrganBoxReward final : public InteractSkill,
                             public IMagnet,
                             public IActorShowContent,
                             public IShowActorScreenEdgeTips {
public:
    using InteractSkill::InteractSkill;

    bool haspick = false;
    Ref<SkillNode> rewardNode;

    // Also lists the organ as lying in the level, so that it turns into cells if it is left there.
    void SetReward(SkillNode& node);

    int32_t contentType() const override { return 0; }
    int32_t contentID() const override { return m_contentID; }
    int32_t quality() const override { return m_quality; }

private:
    bool CheckInteract(const Actor* actor) const override { return IsPlayer(actor); }
    void InteractEffect(Actor* actor) override;

    int32_t m_contentID = 0;
    int32_t m_quality = 0;
};

} // namespace Velmora

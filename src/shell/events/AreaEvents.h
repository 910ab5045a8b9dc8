#pragma once

#include "shell/GameFwd.h"

namespace Velmora {

// Area and aura skills and the effect objects that show them.
struct AreaEvents {
    Event<AreaSkill&> OnAddAreaSkill;
    void NotifAddAreaSkill(AreaSkill& areaSkill) { OnAddAreaSkill(areaSkill); }

    Event<AreaEffect&> OnAddAreaObj;
    void NotifyAddAreaObj(AreaEffect& areaEffect) { OnAddAreaObj(areaEffect); }

    Event<AreaSkill&> OnRemoveAreaSkill;
    void NotifyOnRemoveAreaSkill(AreaSkill& areaSkill) { OnRemoveAreaSkill(areaSkill); }

    // An area effect object ended.
    Event<AreaEffect&> OnRemoveAreaObj;
    void OnNotifyRemoveAreaObj(AreaEffect& areaEffect) { OnRemoveAreaObj(areaEffect); }

    // Create an area effect that belongs to no skill (id, duration, range, position).
    Event<const std::string&, float, float, Vector2> OnAddNoSkillAreaEffect;
    void NotifyOnAddNoSkillAreaEffect(const std::string& id, float duration, float range, Vector2 pos)
    {
        OnAddNoSkillAreaEffect(id, duration, range, pos);
    }

    Event<AreaEffect&> OnRemoveNoSkillAreaEffect;
    void NotifyOnRemoveAreaEffect(AreaEffect& areaEffect) { OnRemoveNoSkillAreaEffect(areaEffect); }

    Event<AreaSkill&> OnUpDateAreaSkill;
    void NotifyOnUpDateAreaSkill(AreaSkill& areaSkill) { OnUpDateAreaSkill(areaSkill); }

    Event<AreaSkill&> OnTimeEndAreaSkill;
    void NotifyOnTimeEndAreaSkill(AreaSkill& areaSkill) { OnTimeEndAreaSkill(areaSkill); }

    // An equal aura was cast on the same object; the active one starts its time again instead.
    Event<AreaSkill&> OnTimeResetAreaSkill;
    void NotifyOnTimeResetAreaSkill(AreaSkill& areaSkill) { OnTimeResetAreaSkill(areaSkill); }

    Event<AreaSkill&, const std::vector<Ref<Actor>>&> OnNotifyAreaEffectHitActors;
    void NotifyAreaEffectHitActors(AreaSkill& skill, const std::vector<Ref<Actor>>& targets)
    {
        OnNotifyAreaEffectHitActors(skill, targets);
    }
};

} // namespace Velmora

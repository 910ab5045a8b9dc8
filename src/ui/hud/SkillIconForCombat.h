#pragma once

#include "engine/animation/Tween.h"
#include "ui/UIContent.h"

namespace Velmora {

// An actor skill on the HUD, with a cooldown sweep, a mark while its effect runs and an energy counter.
class SkillIconForCombat final : public UIContent {
public:
    Ref<MapActorSkill> Skill;

    void SetSkill(MapActorSkill* skill);
    // Ignores any skill but its own.
    void ShowSkill(Velmora::Skill& skill);
    // For a cooldown of `t` seconds, of which `cur` are left.
    void StartCooldownAni(float t, std::optional<float> cur = {});
    void ShowLayer(int cur, int max);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    bool Shows(const Object* skill) const;
    void StopSweep();
    void CooldownStart(Velmora::Skill& skill, float cd);
    void CooldownEnd(ICooldown& skill);
    void OnSkillEffect(Velmora::Skill& s, bool on);
    void OnGameFreeze(bool freeze);

    Ref<Tween> currentTweenAni;
    Ref<Image> SkillImg;
    Ref<Text> LvText;
    Ref<Image> CooldownImg;
    Ref<SceneObject> EffectingObj;
    Ref<Animator> EffectingAni;
    Ref<Animator> ReadyAni;
    Ref<SceneObject> LayerObj;
    Ref<Text> LayerText;
    float CD = 0;           // seconds
    std::string debugSkill; // the class of the last skill that was set
};

// Holds the skill icons, and empties one whose skill is removed.
class PlayerSkillsDisplay final : public Behaviour {
public:
    std::vector<Ref<SkillIconForCombat>> SkillIcons;

    void ShowData();

    void OnCreate() override;
};

} // namespace Velmora

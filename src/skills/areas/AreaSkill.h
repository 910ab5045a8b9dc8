#pragma once

#include "skills/Skill.h"

namespace Velmora {

enum class AreaShape : int32_t { Circle, Rectangle };

// A patch of ground that puts a buff on whoever stands in it, or deals the damage of a blaze's explosion. Its
// AreaEffect keeps the time and finds the actors inside. Lengths are world units and times seconds.
class AreaSkill : public Skill {
public:
    Ref<SceneObject> FollowTrans; // what an aura follows; none for a plain area
    Vector2 Pos;
    Vector2 Dir;
    Ref<SkillNode> ReleaseNode;
    float DurationTime = 0;
    float Range = 0;
    float RangeScale = 1;
    float OrlRangeScale = 1; // where RangeScale started
    float Width = 0;
    float Interval = 0; // between hit tests
    int32_t BuffID = 0; // 0 for none
    int32_t AreaEffectID = 0;
    int32_t Damage = 0;
    Ref<ActorBuff> CreateBuff;     // the blaze that explodes
    bool PreUnEffect = false;      // its effect object is fading out
    std::string TaskChangeRangeID; // empty while the range stands still

    void OnAttach() override;
    void OnDetach() override;

    // Takes the node, and starts growing or shrinking if the node asks for it.
    void InitWithNode(SkillNode& node);
    // Starts that change over.
    void ResetRange();
    float GetRange() const { return Range * RangeScale; }
    virtual Velmora::AreaShape AreaShape() const { return Velmora::AreaShape::Circle; }

    virtual void AreaEffectHitActors(AreaSkill& skill, const std::vector<Ref<Actor>>& targets);

private:
    void StartRangeChange();

    float m_rangeStep = 0; // added to RangeScale at each tick
};

} // namespace Velmora

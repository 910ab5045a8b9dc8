#pragma once

#include "battlefield/effects/AttackEffect.h"
#include "framework/pools/GroupObjectPool.h"
#include "shell/Updates.h"

namespace Velmora {

class AreaUnitEffect;

// A patch of ground with a crowd of small animated units on it: what is seen of an area or aura skill, and what finds
// the actors inside for it. It hits at its start and then at every interval. When its time is up or its skill is
// removed, the ground and the units play their deaths, and then it removes the skill.
class AreaEffect final : public AttackEffect, public IUpdate {
public:
    enum class AreaEffectSampleMode : int32_t { PoissonDiskSample = 0, CircleSample = 1 };

    // No unit is added while this many are alive in all areas together.
    static constexpr int MaxUnits = 200;

    Ref<AreaSkill> areaSkill; // none for an area that is only seen
    int32_t layer = 0;        // its sorting order
    bool EffectEnd = false;   // released
    std::vector<Ref<AreaUnitEffect>> AreaUnitEffects;

    void Init(AreaSkill& skill);
    // Seconds and world units. A duration of 0 means as long as the ground's "idle" clip.
    void Init(float duration, float radius);
    // Hits now and from then on, unless it is stopping.
    void StartEffect();
    int32_t SortingLayer() const { return layer; }
    void SetSortingLayer(int32_t order);

    // The steps of the ending: no more hits, the ground has gone, the units have gone.
    void StopEffect();
    void EndEffect();
    void LastEffectEnd();
    void End() override { LastEffectEnd(); }
    // A unit has played its death: it starts again or leaves.
    void UnitEnd(AreaUnitEffect& unit);

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnGet() override;
    void OnRelease() override;
    void OnUpdate(float deltaTime) override;

private:
    const SkillNode* AlphaNode() const override;
    std::string_view GroundLayerName() const;
    float IdleLength() const;
    bool IsRectangle() const;
    void SetSize(float radius);
    void GenerateUnitPositions();
    void TriggerAreaEffectFunc();
    void UpdateAreaskill();
    void OnTimeResetAreaSkill(AreaSkill& skill);

    bool CanAddUnits() const;
    void StartBorn();
    void RefillUnits();
    void PlayUnitBornEffect(int index);
    Routine BornLater(int index);
    Routine KillLater(PoolHandle<AreaUnitEffect> unit);
    Routine FinishAfterUnits();

    // From the template
    AreaEffectSampleMode Mode = AreaEffectSampleMode::PoissonDiskSample;
    std::vector<std::string> UnitsEffects; // the templates that units are picked from
    float Thickness_D = 0.3f;              // rings to a unit of radius
    float Thickness_C = 0.3f;              // points to a unit of a ring's length
    float Chaos = 0.2f;                    // how far a point may stray from its ring
    float BornTime = 0.5f;                 // seconds within which the first units appear
    bool hasBornAni = true;
    Ref<SceneObject> UnitEffectTrans;
    Ref<SceneObject> GroundEffectTrans;

    std::vector<Vector2> UnitPositions;
    Vector2 LocalScale;
    float m_radius = 0; // of a rectangle, its length
    float m_width = 1;
    float m_duration = 0; // seconds, like the next three
    float elapsed = 0;
    float interval = 0.25f; // 0 hits only once
    float intervalCount = 0;
    bool idleLoop = false; // units start again after their death
    bool m_effect = false; // hitting
    bool m_destroy = false;
    bool m_ground_death = false;
};

// Areas by template name. A missing "<kind>_<effect>" is made from "<kind>_default"; a name without either throws.
class AreaeffectGroupPool final : public GroupObjectPool<AreaEffect> {
protected:
    using GroupObjectPool::CreateNewOne;
    PoolItem<AreaEffect> CreateNewOne(const std::string& groupName) override;
};

} // namespace Velmora

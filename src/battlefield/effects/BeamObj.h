#pragma once

#include "battlefield/effects/AttackEffect.h"
#include "framework/pools/GroupObjectPool.h"
#include "shell/Updates.h"
#include "skills/attacks/BeamSkill.h"

namespace Engine {
class LineRenderer;
}

namespace Velmora {

class CsvBeam;

// The line between the two ends of a beam skill. A straight one hits the enemies under it at its row's interval, also
// while it is hidden. It removes its skill when an end is gone, the ends are too far apart or its time is up.
class BeamObj final : public AttackEffect, public IUpdate {
public:
    class Pool;

    Ref<BeamSkill> m_skill; // kept after the release, for those who hear of it
    Ref<Actor> m_owner;
    Weak<SceneObject> m_start;
    Weak<SceneObject> m_end;
    // Where the line is drawn: between the head and the tail sprite.
    Vector2 m_start_p;
    Vector2 m_end_p;

    // `tid` is a beam row, and `duration` in seconds.
    void Init(BeamSkill& skill, Actor* sender, int32_t tid, SceneObject* start, SceneObject* end, BeamUpdateType type,
              float duration);
    void RemoveBeam();
    void End() override { RemoveBeam(); }

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnRelease() override;
    void OnUpdate(float deltaTime) override;

private:
    const SkillNode* AlphaNode() const override;
    void SetColor(const Color& color) override;
    // A beam ends only through its skill.
    void OnClearBattleEffect() override {}
    void OnBeamEffect(BeamSkill& skill);
    void OnBeamResume(BeamSkill& skill);
    void OnRemoveBeam(BeamSkill& skill);

    bool IsLinked() const;
    void UpdateLine();
    void DrawLine();
    void DrawBezierCurve();
    void TriggerBeamFunc();

    Ref<Engine::LineRenderer> LineRenderer;
    Ref<SpriteRenderer> HeadRender;
    Ref<SpriteRenderer> TailRender;
    Vector2 m_control; // of a curved beam, from the middle between its ends

    const CsvBeam* m_csv = nullptr;
    BeamUpdateType m_update_type = BeamUpdateType::Never;
    float MaxDistance = 0;
    float HeadLenth = 0;
    float TailLenth = 0;
    float m_duration = 0;
    float count = 0;      // its age
    float interval = 0;   // since the last hit
    bool updated = false; // drawn by an update: a beam that is drawn once keeps the shape of its first frame
};

// Beams by the name of their material.
class BeamObj::Pool final : public GroupObjectPool<BeamObj> {
protected:
    using GroupObjectPool::CreateNewOne;
    PoolItem<BeamObj> CreateNewOne(const std::string& groupName) override;
};

} // namespace Velmora

#pragma once

#include "engine/animation/AnimationEventListener.h"
#include "framework/pools/GroupObjectPool.h"
#include "shell/GameFwd.h"
#include "shell/Prelude.h"
#include "shell/Updates.h"

namespace Engine {
class AnimationClip;
class Animator;
class SpriteRenderer;
} // namespace Engine

namespace Velmora {

class CsvActorEffect;

// What ends a unit.
enum class ActorEffectUnitMode : int32_t {
    Normal = 0, // a buff's unit: it lasts until its control finishes it
    Effect = 1, // a named effect's: it ends by itself
};

// One flame, bubble or spark of a status effect. It plays "born", cycles of "idle" (wandering between them if it has a
// move animator), "release" when its buff bursts, and "death". The behaviours of ActorEffectStateBehaviors.h, placed on
// its controller's states, lead it from clip to clip. Clips may come in variants: "idle_1", "idle_2" and so on.
class ActorEffectUnit final : public Behaviour, public IPoolItem, public IUpdate, public AnimationEventListener {
public:
    static constexpr std::string_view IdleAniName = "idle";
    static constexpr std::string_view BornAniName = "born";
    static constexpr std::string_view DeathAniname = "death";
    static constexpr std::string_view ReleaseAniname = "release";

    bool active = false; // out of the pool
    ActorEffectUnitMode Mode = ActorEffectUnitMode::Normal;
    std::string tid;
    std::vector<Ref<SpriteRenderer>> SRs;
    bool OnReleaseAni = false;

    // As part of a named effect.
    void Init(const CsvActorEffect& row, ActorEffectCtrl& ctrl, bool ignoreTimeFreeze);
    // As part of a buff's effect, wandering inside `rect`.
    void Init(Rect rect, const CsvActorEffect& row, const std::string& unitTid, ActorEffectCtrl& ctrl);

    void EffectFinish(bool immediately);
    void StartEnd();
    void End();
    void PlayerReleaseAni();

    // Plays a clip whose name contains `name`; false when there is none.
    bool PlayRandomEffectAni(std::string_view name, bool forceRandom);
    std::vector<Ref<AnimationClip>> GetAnimationClip(std::string_view name) const;
    void ChangePosAndIdleAni();
    bool PlayRandomMoveAni();
    void SetRandomPos();

    // Clips may raise these four by name.
    void EffectAniDone() { End(); }
    void IdleEnd();
    void ReleaseAniEnter() { OnReleaseAni = true; }
    void AniReleaseExit() { OnReleaseAni = false; }

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnGet() override;
    void OnRelease() override;
    void OnUpdate(float seconds) override;
    bool OnAnimationEvent(std::string_view name) override;

private:
    void Begin(const CsvActorEffect& row, ActorEffectCtrl& ctrl, ActorEffectUnitMode mode);
    void OnGameFreeze(bool freeze);
    void SetSpeed(float speed);

    Ref<Animator> m_effectAnimator;
    Ref<Animator> MoveAnimator; // optional
    const CsvActorEffect* csv = nullptr;
    Weak<ActorEffectCtrl> SkillEffectCtrl;
    Rect ActorSpiteRect;
    int cur_random_index = -1; // this object's variant, kept through reuse
    std::string CuridleAniname;
    bool StartEffect = false; // the idle phase has begun
    float Count = 0;          // seconds since then
    float Lenth = 0;          // seconds that it lasts in Effect mode
    bool Finish = false;
    bool IgnoreTimeFreeze = false;
};

// Units by effect name. A name without a template gives none.
class ActorEfectUnitPool final : public GroupObjectPool<ActorEffectUnit> {
protected:
    using GroupObjectPool::CreateNewOne;
    PoolItem<ActorEffectUnit> CreateNewOne(const std::string& groupName) override;
};

} // namespace Velmora

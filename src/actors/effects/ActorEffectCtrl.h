#pragma once

#include "framework/pools/ObjectPool.h"
#include "shell/GameFwd.h"
#include "shell/Prelude.h"
#include "ui/IAlphaAjust.h"

namespace Velmora {

class ActorEffectUnit;
class CsvActorEffect;
class WaitForSecondsWithFreeze;

// One status effect on one actor. It follows an anchor of the actor's view and scatters ActorEffectUnits over the
// actor, more on a larger one. A buff's effect lasts until it is finished, a named one until its units have played out.
// With its last unit it returns to its pool, so whoever keeps one keeps a PoolHandle.
class ActorEffectCtrl final : public Behaviour, public IPoolItem, public IAlphaAjust {
public:
    bool active = false;               // out of the pool
    Ref<Velmora::ActorBuff> ActorBuff; // none for a named effect, and already none in OnRemoveActorBuffObj
    int32_t ActorBuffCount = 0;
    const CsvActorEffect* csv = nullptr;
    std::vector<Ref<ActorEffectUnit>> ActorEffects;
    Rect ActorEffectRect;

    // `pos` and `dir` place an effect that is a single unit; `pos` is in the world with `useHitPos`, else local.
    void InitActorBuffSkill(Velmora::ActorBuff& buff, const ActorObj& view, Vector2 pos, Vector2 dir, bool useHitPos,
                            const std::string& unitTid, SceneObject* anchor);
    // At the anchor, pointing in a random direction.
    void InitActorBuffWithRandomPotion(Velmora::ActorBuff& buff, const ActorObj& view, const std::string& unitTid,
                                       SceneObject* anchor);
    void InitActorbuffWithOutPostion(Velmora::ActorBuff& buff, const ActorObj& view, const std::string& unitTid,
                                     SceneObject* anchor);
    void InitActorEffectWithOutBuffSkill(const std::string& name, Rect rect, SceneObject* anchor, bool ignoreFreeze);

    // Unless `immediately`, the units play their death first.
    void Finsh(bool immediately);
    void OutBurst();
    void RemoveUnit(const std::string& tid);
    // Gives the units the colour that effects of the buff's node have.
    void SetAlphaEffect() override;
    void EffectUnitEnd(ActorEffectUnit& unit);
    void End();

    // How many units appear one by one on an actor of that size; 0 stands for a single one, at once.
    static int ScatterCount(Rect rect, int32_t countPerUnit);

    void OnCreate() override;
    void OnGet() override;
    void OnRelease() override;
    void OnAfterFrame() override;

private:
    using Spawn = std::function<void(Vector2)>;

    void Follow(SceneObject* anchor);
    // False when the effect is a single unit.
    bool Scatter(const Spawn& spawn);
    Routine SpawnLater(float delay, Vector2 point, Spawn spawn);
    void StopSpawning();
    void ReleaseFreezeCor(WaitForSecondsWithFreeze& wait);
    ActorEffectUnit* TakeUnit(Vector2 localPosition);
    void CreateBuffUnit(Vector2 pos, Vector2 dir, bool useHitPos, const std::string& unitTid);
    void CreateNamedUnit(Vector2 pos, bool ignoreFreeze);

    Weak<SceneObject> FllowActorObj;
    // The anchor belongs to a pooled view. Once that shows another actor, the effect stays where it is.
    std::optional<PoolHandle<ActorObj>> m_anchorView;
    std::vector<Ref<WaitForSecondsWithFreeze>> FreezeCor;
};

class ActorEffectCtrlPool final : public ObjectPool<ActorEffectCtrl> {
protected:
    PoolItem<ActorEffectCtrl> CreateNewOne() override;
};

} // namespace Velmora

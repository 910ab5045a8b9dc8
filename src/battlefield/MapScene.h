#pragma once

#include "battlefield/MapRoomData.h"
#include "shell/GameFwd.h"
#include "shell/Prelude.h"
#include "shell/Updates.h"
#include "skills/timing/ITimeTask.h"

namespace Velmora {

class ActorMagnetEffect;
class AINavMeshMgr;
class DamageNumbers;
class LightBase;
class SummonEffectNode;
class TrainingDummies;

// The room being played, on the root of its tile map. It mirrors every actor of the room as a pooled view, and turns
// the events of skills into the scene objects of their attacks. MapSceneManager builds it once, and afterwards only
// closes and reopens it; at most one is registered with the hub at a time.
//
// A view is in `BorningActors`, then in `ActorDic`, then in `DeathingActors`, and then back in its pool.
// Some members are named like their types: inside this class, write those types with their namespace.
class MapScene final : public Behaviour, public IUpdate, public ITimeTask {
public:
    // Of sweeps or of rays, for one node.
    static constexpr size_t MaxEffectsPerNode = 200;

    // The parent of the pooled objects, which outlast rooms. Throws when the scene has no such node.
    static SceneObject* NotDestoryTran();

    std::string ID; // the room's `Tid`
    Ref<Velmora::MapData> MapData;
    Ref<Velmora::MapRoomData> MapRoomData;
    Ref<Velmora::AINavMeshMgr> AINavMeshMgr;
    Rect CameraArea; // where the camera's centre may be
    bool BattleEnd = false;

    Ref<SceneObject> MapActorTrans;
    Ref<SceneObject> BattleActorTrans;
    Ref<SceneObject> GridTrans;
    Ref<SceneObject> LightTrans;
    Ref<SceneObject> EffectTrans;
    Ref<SceneObject> NoLogicEffect; // its children are destroyed when a battle is cleared

    Ref<ActorObj> PlayerObj; // empty until the player is born
    std::vector<Ref<ActorObj>> BorningActors;
    // In order of birth, which decides the order of hits. A kill or a drop changes it: collect first, then raise.
    // Changed only by AddToActorDic and RemoveFromActorDic, which keep each actor's `View` with it.
    OrderedMap<Ref<Actor>, Ref<ActorObj>> ActorDic;
    std::vector<Ref<ActorObj>> DeathingActors;
    std::vector<Ref<ActorObj>> HideObjs; // waiting for a rebirth
    // Their sorting orders run from 1 up in the order in which they came, closed up once a frame after removals.
    OrderedMap<Ref<AreaSkill>, Ref<AreaEffect>> AreaEffectDic;

    MapScene();
    ~MapScene() override;

    // The room (MapScene.cpp)
    void Init(Velmora::MapRoomData& mapData);
    void Register();
    void UnRegister();
    void InitActors();
    void InitSetting();
    void SetCameraArea();
    void SetSceneLight();
    // Darkens everything but this view over `time` seconds.
    void PlayerDieLight(ActorObj& actorobj, float time);
    bool IsTrainMode() const { return MapRoomData->MapMode == MapMode::Train; }

    // Views (MapSceneViews.cpp)
    // None before the birth has ended and after the removal.
    ActorObj* GetActorObj(const Actor& actor) const;
    const std::vector<Ref<ActorObj>>& GetBoringActorObjs() const { return BorningActors; }
    void AddToActorDic(Actor& actor, ActorObj& ao);
    void RemoveFromActorDic(Actor& actor);
    ActorObj* FindNearestActorFromPos(Vector2 pos, const std::function<bool(ActorObj&)>& filter = {}) const;
    bool CanAddSummon(SummonEffectNode* s_node, int32_t& canSummonCount) const;
    bool CanAddSummon(SummonEffectNode& s_node, int32_t& canSummonCount) const
    {
        return CanAddSummon(&s_node, canSummonCount);
    }
    // Adds a new actor of the same row at the same place.
    static void RebornNew(const Actor& actor);
    void OnUpdate(float deltaTime) override;

    // Attacks (MapSceneAttacks.cpp)
    bool CanAddBulletByFrameCount(ProjectileNode* key) const;
    bool CheckMeleeCanAdd(MeleeEffectNode& node) const;
    bool CheckRayCanAdd(RayEffectNode& node) const;
    // Areas whose hits lay more of them, such as a cloud under a trigger that charges on every enemy it touches, would
    // otherwise multiply without end.
    bool CheckAreaCanAdd(const SkillNode& node) const;

    // The end of a battle (MapSceneClearing.cpp)
    void Clear(bool containPlayer, bool noAni);
    void ClearActor(bool containPlayer, bool noAni);
    void ClearMapSkillAndEffect();

private:
    template <class Item>
    using PerNode = OrderedMap<Ref<SkillNode>, std::vector<Ref<Item>>>;

    // MapScene.cpp
    void Subscribe(bool add);
    void FindLayers();
    void LoadLights();
    bool IsCurrent() const;
    void OnNotifyEnemyFormation(const std::string& f);
    void OnEndlessEnemyFormation(const std::vector<int>& enemies);
    void OnAddDeathRing();

    // MapSceneViews.cpp
    void OnAddActor(Actor& actor);
    void AfterActorBorn(ActorObj& actorObj);
    void OnRemoveActor(Actor& actor, const std::string& reason);
    void OnRemoveBorningActor(ActorObj& view);
    void OnActorReBorn(Actor& actor);
    void OnAfterAtorDestory(ActorObj& view);
    void ForgetSummon(ActorObj& view);
    void OnActorMagnet(ActorObj& formActor, ActorObj* toActor);
    void OnMagnetAll();

    // MapSceneAttacks.cpp
    void OnAddAreaSkill(AreaSkill& skill);
    void OnRemoveAreaSkill(AreaSkill& skill);
    void OnAddNoSkillAreaEffect(const std::string& id, float duration, float range, Vector2 pos);
    void OnRemoveNoSkillAreaEffect(AreaEffect& effect);
    void OnAddBeam(BeamSkill& skill, SceneObject* start, SceneObject* end, BeamUpdateType type);
    void OnProjectileShoot(ProjectileNode& node, ProjectileDataWrap& wrap);
    void OnBulletAdd(BulletObj& obj);
    void OnBulletReleased(BulletObj& obj);
    void OnMeleeSkillAttack(MeleeEffectNode& node, Actor* atker, Vector2 hitDir, Vector2 pos);
    void OnMeleeEffectRelease(MeleeSkillEffectCtrlBase& effect);
    void OnAddActorRaySkill(ActorRaySkill& raySkill);
    void OnRayEffectRelease(RayEffectNode* node, ActorRayEffect& effect);
    void ForgetAttacks();
    void CloseAreaGaps();

    PerNode<ActorObj> SummonActorDic;
    PerNode<BulletObj> Bullets; // in no order
    PerNode<MeleeSkillEffectCtrlBase> MeleeNodeEffectDic;
    PerNode<ActorRayEffect> RayEffectsDic;
    int32_t m_areaTop = 0;   // the highest sorting order given to an area
    bool m_areaGaps = false; // an area has gone since the orders were last closed up
    std::vector<Ref<AreaEffect>> NoSkillEffects;
    std::vector<Ref<ActorMagnetEffect>> MagnetActors;
    Ref<SceneObject> EnvironmentLight;
    std::vector<Ref<LightBase>> EnvironmentLights;
    Ref<DamageNumbers> m_damageNumbers;
    Ref<TrainingDummies> m_dummies;
    bool m_registered = false;
};

} // namespace Velmora

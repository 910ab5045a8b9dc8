#pragma once

#include "actors/animation/AnimationNames.h"
#include "actors/view/ActorOrgans.h"
#include "engine/physics/ContactListener.h"
#include "framework/geometry/Dir.h"
#include "framework/geometry/Rectangle.h"
#include "framework/geometry/RectangleBound.h"
#include "framework/pools/GroupObjectPool.h"
#include "shell/GameFwd.h"
#include "shell/Prelude.h"
#include "shell/Updates.h"
#include "shell/events/PlayerInputEvents.h"

#include <limits>

namespace Engine {
class Animator;
class Material;
class NavAgent;
class RigidBody;
class SpriteRenderer;
} // namespace Engine

namespace Velmora {

class AnimationBaseMachine;
class ActorAnimationStateEventBroadcast;
class IActorShowContent;
class MapScene;

// The pooled scene object that shows one actor, and keeps record and scene in step: it sorts its sprites by height,
// walks its body or its navigation agent, copies the position back into the record, reports contacts, and plays birth,
// death, freezing and status effects. The map scene takes a view by template name, binds it with SetActor and ends it
// with OnRemove. The hub's events for its actor reach it through ActorViewRouter.
//
// A released view keeps its `Actor` until it is bound again, because a death can release it in the middle of a call.
class ActorObj final : public Behaviour, public IPoolItem, public IUpdate, public IFixedUpdate, public ContactListener {
public:
    class Pool;

    static constexpr std::string_view ActorLayer = "Actor";
    static constexpr std::string_view ActorPlayerLayer = "ActorPlayer";
    static constexpr std::string_view SummonedLayer = "Summoned";
    static constexpr std::string_view GhostLayer = "Ghost";
    static constexpr std::string_view TrapLayer = "Trap";
    static constexpr const char* DeathExplosionEffect = "enemydeathexplosion";

    // Hundreds of views are stepped and sorted in every frame, and wait on memory more than on sums. So what that reads
    // of every view comes first: these, then the private members of the step. What it reads of a walking view follows
    // them, and the colder members are at the end.
    bool active = false; // out of the pool
    bool IsMoving = false;
    bool IsDashing = false;

private:
    // Whether `Actor` is a player, which a step asks of every view, and which only SetActor can change.
    bool m_showsPlayer = false;
    // What UpDateLayer last gave the sprites, which nothing else sorts. Most of the views stand still in most frames,
    // and so do their orders.
    int m_sortingOrder = std::numeric_limits<int>::min(); // none yet: no order is as low

public:
    Ref<Velmora::Actor> Actor; // set by SetActor alone
    // Parts of the template. Each may be missing; there are more below and at the end.
    std::vector<Ref<SpriteRenderer>> SRs; // the first is the body

    // Binding
    void SetActor(Velmora::Actor& a);
    void SetMap(MapScene& map);
    // Shows the organ inside an organ box.
    void SetContent(IActorShowContent& showContent);

    // Life
    // Untouchable until the "born" state ends, which is inside this call when there is no such clip.
    void Born();
    void Reborn();
    // "win" and "noani" release the view at once; "skill" plays that state first, and any other reason the death.
    void OnRemove(const std::string& reason);
    void ReleaseActorObj();
    void HideActor();
    // None when the state was refused.
    EntityState* PlayerStateAnimation(const std::string& animationstateName, const AnimationStateAddFlag& addFlags = {},
                                      float duration = 0);

    // Looks
    SpriteRenderer* ActorRender() const;
    void SetSortLayer(std::string_view layername);
    int GetActorSortLayer() const;
    void ShowPlayer(bool show);
    // The sorting order of something that stands at height `y`: what is above the player is drawn behind it.
    static int SortingOrderAt(float y);
    static constexpr int PlayerSortingOrder = 5020;

    // Movement
    Vector2 Position() const { return Owner().Position(); }
    // The position plus the collider's offset.
    Vector2 ActorCenter() const;
    Vector2 RectangleCenter() const;
    Engine::Collider* GetActorCollider() const { return Collider.Get(); }
    Engine::NavAgent* NavAgent() const;
    float MoveSpeed() const;
    bool CanMove(Vector2 dest) const;
    void SetDir(Dir dir);
    // Teleports, with the walking animation playing also through a time freeze.
    void SetPos(Vector2 pos);
    // Walks towards the first point. A path of one point lasts one physics step.
    void Move(const std::vector<Vector2>& pts, MoveCallback moving, MoveCallback end);

    // The player's input; PlayerController subscribes these.
    void StopMove(const std::function<void()>& end);
    void NormalAttack(Velmora::Actor& actor);
    void OnSpecialAttack(Velmora::Actor& /*actor*/) {} // no character has a special attack
    void DodgeRoll(Velmora::Actor& actor);

    void OnCreate() override;
    void OnDestroy() override;
    void OnGet() override;
    void OnRelease() override;
    void OnUpdate(float deltaTime) override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override { ReportContact(other, true); }
    void OnTriggerExit(Engine::Collider& other) override { ReportContact(other, false); }
    void OnCollisionEnter(Engine::Collider& other) override { ReportContact(other, true); }
    void OnCollisionExit(Engine::Collider& other) override { ReportContact(other, false); }

private:
    friend class ActorViewRouter;

    // How a sprite looked in the template.
    struct Look {
        Ref<Material> material;
        int sortingLayer = 0;
    };
    struct PushBack {
        Vector2 repelAimPos;
        float RepelTime = 0; // seconds
        float RepelTimeCount = 0;
    };

    // ActorObj.cpp
    void FindParts();
    void PlaceAtActor();
    void ChooseLayer();
    void MeasureRectEffect();
    void CreateGhostCollider();
    void SetCollider2DSizeScale(float addscale);
    void UpDateLayer();
    void ReportContact(Engine::Collider& other, bool enter);
    bool ShowsPlayer() const { return m_showsPlayer; }

    // ActorObjLife.cpp
    void OnActorBornAnimationEnd();
    void RebornEnd();
    void OnActorSkillAnimationEnd();
    void ActorDie(const std::string& reason);
    void EvokeFailUI();
    void EnterGhostLayer(bool enter);
    void EnableCollider(bool enable);

    // ActorObjStatus.cpp
    void OnAddActorEffect(const std::string& name, bool ignoreTimeFreeze);
    void OnAddActorBuff(ActorBuff& buff);
    void OnRemoveActorBuff(ActorBuff& buff);
    void OnSkillBuffOutburst(ActorBuff& buff);
    void OnActorFreeze(bool freeze);
    void EnterPhasedState(bool enter);
    void OnExcuteDamageResult();
    void SetTrigger(std::string_view trigger);

    // ActorObjMovement.cpp
    void CopyPositionToActor();
    void SetMoveDir(Vector2 dir);
    void UpdateMovePath(float dt);
    // The machine of this view's actor, as AnimationStatesManager has it under the actor's token.
    AnimationBaseMachine* Machine();
    void AnimateWalk();
    void ReportIfInvisible();
    void OnRepel(Vector2 aimPos);
    void Repel(float dt);
    void MoveBodyTo(Vector2 position);
    Engine::NavAgent* UsableAgent() const;
    void OnNotifyActorAIMove(Vector2 destination);
    void OnNotifyActorAIKeepMoving(bool moving);
    void OnNotifyActorAIEscape(Vector2 threat);

    // What a step and the sorting read of every view, pickups and standing ones too.
    bool m_AIMoving = false;
    std::optional<PushBack> m_pushBack; // no path is walked meanwhile
    Ref<SpriteRenderer> ItemContenRender;
    Ref<SpriteRenderer> ItemFrameRender;
    std::vector<Vector2> movePaths;

    // What a step reads of a walking view.
    Ref<SpriteRenderer> OutLineSprite;
    // The navigation manager adds it after the birth. Held rather than watched: it lives as long as this view's object,
    // and a Weak would cost one more read from memory in each of the several calls that a step makes.
    mutable Ref<Engine::NavAgent> m_agent;
    Weak<AnimationBaseMachine> m_machine;
    // Of HitRectangle. Only the centre is kept in each step: the corners are found when a hit test asks for them.
    Vector2 m_hitCenter;

public:
    Ref<Engine::Collider> Collider;
    Ref<SceneObject> ActorEffectCenterTrans;
    Vector2 MoveDir; // of the last walk; not of unit length
    // The collider's bounds round their centre; an empty shape without a collider.
    Geometry::RectangleBound RectangleBound;

    // The collider's bounds as a hit-test rectangle where the view stood when its position was last copied to the
    // actor, which happens before it joins a room. An empty shape without a collider.
    Geometry::Rectangle HitRectangle() const;
    Vector2 HitCenter() const { return m_hitCenter; }

private:
    // The player's walk, which the enemies' navigation does without.
    Ref<RigidBody> RB;
    Vector2 m_Dest;

    Ref<Engine::Collider> GhostCollider; // lets the phasing player pass through enemies and still touch them
    Ref<SceneObject> TempLocationHint;
    std::vector<Look> m_looks; // one for each of `SRs`
    Vector2 orlColliderSize;
    float orlColliderRadius = 0;
    int layer = 0; // to return to from the ghost layer
    bool isInited = false;
    bool HasSenderBug = false;
    MoveCallback onMoving;
    MoveCallback onMoveEnd;

    // Handles, because an effect can end by itself and be handed to someone else.
    OrderedMap<Ref<ActorBuff>, PoolHandle<ActorEffectCtrl>> BuffEffectDics;

public:
    Weak<MapScene> Map; // set when the birth ends; until then none, or that of an earlier use

    // More parts of the template, each of which may be missing.
    Ref<Engine::Animator> Animator;
    Ref<SceneObject> ActorEffectUpTrans;
    Ref<SceneObject> ActorEffectDownTrans;
    Ref<ActorAnimationStateEventBroadcast> ActorAnimationStateEvent;

    Rect RectEffect; // where status effects are scattered, round the sprite's centre
    bool Pushing = false;
    Dir PushingDir = Dir::Up;

    ActorOrgans Organs{*this};
};

// Views by actor template name. A name without a template gives none.
class ActorObj::Pool final : public GroupObjectPool<ActorObj> {
protected:
    using GroupObjectPool::CreateNewOne;
    PoolItem<ActorObj> CreateNewOne(const std::string& groupName) override;
};

} // namespace Velmora

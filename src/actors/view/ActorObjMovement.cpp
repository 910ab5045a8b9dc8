// The three ways in which a view moves: along the player's path, by its navigation agent, and pushed back.

#include "actors/Actor.h"
#include "actors/ai/AIExt.h"
#include "actors/animation/AnimationBaseMachine.h"
#include "actors/animation/AnimationStatesManager.h"
#include "actors/view/ActorObj.h"
#include "battlefield/AINavMeshMgr.h"
#include "battlefield/MapScene.h"
#include "data/rows/ActorRows.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/geometry/Utils.h"
#include "framework/states/StateMachine.h"
#include "progress/Player.h"
#include "progress/diagnostics/BugReporter.h"

namespace Velmora {
namespace {

constexpr float RepelSpeed = 2.0f; // world units a second

} // namespace

Vector2 ActorObj::ActorCenter() const
{
    return Collider ? Position() + Collider->offset : Position();
}

Vector2 ActorObj::RectangleCenter() const
{
    return Collider->Bounds().Center();
}

Geometry::Rectangle ActorObj::HitRectangle() const
{
    Geometry::Rectangle body;
    if (Collider)
        body.Init(RectangleBound).SyncCenter(RectangleBound, m_hitCenter);
    return body;
}

// The agent found last is reused until it is destroyed. While the view has none, each call
// searches the object again, so an agent added after the birth is picked up without any notice.
NavAgent* ActorObj::NavAgent() const
{
    if (!m_agent || m_agent->IsDestroyed())
        m_agent = Owner().Get<Engine::NavAgent>();
    return m_agent.Get();
}

// Frozen actors get 0. A dash uses SpeedDash alone, without the extra scale. Otherwise a base of 4
// with a scale of 0.25 gives 5, and a scale of -1.5 would give -2, which the lower bound turns
// into 0 so that a heavy slow cannot make the actor walk backwards.
float ActorObj::MoveSpeed() const
{
    if (Actor->IsChillState)
        return 0;
    return std::max(IsDashing ? Actor->SpeedDash : Actor->SpeedBase * (1 + Actor->ExtraSpeedAddScale), 0.0f);
}

bool ActorObj::CanMove(Vector2 /*dest*/) const
{
    return !Actor->IsChillState;
}

void ActorObj::SetDir(Dir dir)
{
    Actor->Dir = dir;
}

void ActorObj::SetPos(Vector2 pos)
{
    // This has to come before the move, because the direction is the difference between the new
    // and the current position, which would be zero afterwards.
    AnimationStatesManager::I().ActorMove(Actor->UID, pos - Position(), true);
    Owner().SetPosition(pos);
    CopyPositionToActor();
    Organs.MoveSummonsTo(pos);
    UpDateLayer();
}

void ActorObj::CopyPositionToActor()
{
    const Vector2 position = Position();
    Actor->SetPos(Utils::ToPos(position));
    Actor->CenterPoint = Utils::ToPos(ActorEffectCenterTrans ? ActorEffectCenterTrans->Position() : position);
    if (Collider)
        m_hitCenter = position;
}

void ActorObj::SetMoveDir(Vector2 dir)
{
    // A zero direction is ignored, so the view keeps facing the way it last walked.
    if (dir.Normalized() != Vector2::Zero)
        MoveDir = dir;
}

void ActorObj::MoveBodyTo(Vector2 position)
{
    if (RB)
        RB->MovePosition(position);
    else
        Owner().SetPosition(position);
}

// Brings the record up to date first and moves the body afterwards. A view led by its agent and a
// player copy their position in each step, a standing unit only asks for its rest, and anything
// else does neither.
void ActorObj::OnFixedUpdate()
{
    if (!active || !Actor)
        return;
    if (m_AIMoving) {
        CopyPositionToActor();
        if (!Actor->IsChillState)
            AnimateWalk();
        if (OutLineSprite)
            OutLineSprite->flipX = MoveDir.x > 0;
    } else if (ShowsPlayer()) {
        CopyPositionToActor();
    } else if (Actor->Csv->type == ActorType::Unit) {
        if (AnimationBaseMachine* machine = Machine())
            AnimationStatesManager::I().SetMachineState(*machine, AnimationStateName::Idle, {}, -1);
    }

    // A push-back takes the place of the path for this step. The points still in `movePaths` are
    // kept and walked once the push is over.
    if (m_pushBack)
        Repel(Time::FixedStep);
    else
        UpdateMovePath(Time::FixedStep);
}

// Every unit asks for its walk or its rest in every step, so the machine is not looked up by its token each time.
AnimationBaseMachine* ActorObj::Machine()
{
    if (!m_machine || m_machine->IsRemoved())
        m_machine = AnimationStatesManager::I().GetMachine(Actor->UID);
    return m_machine;
}

void ActorObj::AnimateWalk()
{
    if (AnimationBaseMachine* machine = Machine())
        AnimationStatesManager::I().ActorMove(*machine, MoveDir, false);
}

// The player's path

void ActorObj::Move(const std::vector<Vector2>& pts, MoveCallback moving, MoveCallback end)
{
    // An empty path is no order to stop: the present path and its callbacks stay as they are.
    // StopMove is the way to stop.
    if (pts.empty())
        return;
    movePaths = pts;
    onMoving = std::move(moving);
    onMoveEnd = std::move(end);
}

void ActorObj::StopMove(const std::function<void()>& end)
{
    movePaths.clear();
    PlayerStateAnimation(AnimationStateName::Idle, {}, -1);
    if (!end)
        return;
    // Without a walk under way no later step would call `onMoveEnd`, so `end` runs at once.
    if (!IsMoving)
        return end();
    // The walk still takes one more step, in which UpdateMovePath finds the path empty and calls
    // this. The earlier callback is wrapped rather than replaced, so whoever started the walk
    // still hears of its end, and hears it first.
    onMoveEnd = [before = std::move(onMoveEnd), end](Vector2 position) {
        if (before)
            before(position);
        end();
    };
}

void ActorObj::NormalAttack(Velmora::Actor& actor)
{
    if (&actor == Actor)
        AnimationStatesManager::I().ActorAttack(actor.UID);
}

void ActorObj::DodgeRoll(Velmora::Actor& actor)
{
    if (&actor == Actor)
        PlayerStateAnimation(AnimationStateName::Dodge);
}

void ActorObj::UpdateMovePath(float dt)
{
    AnimationStatesManager& animations = AnimationStatesManager::I();
    if (!IsMoving && !movePaths.empty()) {
        m_Dest = movePaths.front();
        SetMoveDir(m_Dest - Position());
        // A frozen actor turns towards the point but leaves it in the path, so the walk begins
        // when the freeze ends.
        if (!Actor->IsChillState) {
            movePaths.erase(movePaths.begin());
            IsMoving = true;
            // The callback is copied before the call, because it may call Move, which replaces
            // `onMoving` while it is running. The same holds for `onMoveEnd` below.
            if (const MoveCallback moving = onMoving)
                moving(m_Dest);
            animations.ActorMove(Actor->UID, MoveDir, false);
        }
    }
    if (!IsMoving) {
        Actor->CurMoveSpeed = 0;
        return;
    }

    // The destination gives only the direction, and the length comes from the speed: at speed 5
    // and a step of 0.02 seconds the body moves 0.1 units, however near the point is.
    MoveBodyTo(Position() + (m_Dest - Position()).Normalized() * MoveSpeed() * dt);
    if (movePaths.empty()) {
        // Cleared before the callback, so that a StopMove or Move made from there sees the walk as
        // finished.
        IsMoving = false;
        if (const MoveCallback ended = onMoveEnd)
            ended(Position());
    }
    if (!Actor->IsChillState)
        animations.ActorMove(Actor->UID, Vector2::Zero, false);
    Actor->CurMoveSpeed = MoveSpeed();
    ReportIfInvisible();
}

// Reports a walking actor that cannot be seen, with no body sprite or one of zero alpha. Ghosts
// are exempt, and HasSenderBug keeps the report from being repeated in every step.
void ActorObj::ReportIfInvisible()
{
    const SpriteRenderer* body = ActorRender();
    if (HasSenderBug || Actor->IsGhost || (body && body->color.a != 0))
        return;
    std::string report = "Error";
    if (body)
        report += fmt::format("color a == 0shortNameHash {}", Animator ? Animator->CurrentState().ShortNameHash() : 0);
    else
        report += "actor sprite SRs == 0";
    if (const Player* player = Actor->As<Player>())
        report += fmt::format("player {}", player->CharacterID);
    HasSenderBug = true;
    BugReporter::FrameEndToReport(report);
}

// Push-back

void ActorObj::OnRepel(Vector2 aimPos)
{
    // The time follows from the distance: 1 unit at RepelSpeed 2 takes 0.5 seconds. A second push
    // replaces one in progress and starts counting from zero.
    m_pushBack = PushBack{.repelAimPos = aimPos, .RepelTime = Distance(Position(), aimPos) / RepelSpeed};
    // Behaviour and navigation both rest during the push, or they would steer the body against it.
    // Repel resumes both.
    if (StateMachine* behaviour = AIExt::GetAIStateMachine(*Actor))
        behaviour->Pause();
    if (Map)
        Map->AINavMeshMgr->PauseAINav(*this);
}

void ActorObj::Repel(float dt)
{
    PushBack& push = *m_pushBack;
    push.RepelTimeCount += dt;
    // A push over no distance has a RepelTime of 0 and is over in its first step, so the division
    // below is not reached with 0.
    const bool over = push.RepelTimeCount >= push.RepelTime;
    // The interpolation starts from the current position, not from where the push began, so the
    // body moves fast at first and then slows. For 1 unit in 0.5 seconds with steps of 0.1, the
    // distance left is 0.8, 0.48, 0.19, 0.04 and 0.
    MoveBodyTo(Lerp(Position(), push.repelAimPos, over ? 1 : push.RepelTimeCount / push.RepelTime));
    if (!over)
        return;
    // This ends the life of `push`, which must not be used below.
    m_pushBack.reset();
    if (StateMachine* behaviour = AIExt::GetAIStateMachine(*Actor))
        behaviour->Resume();
    if (Map)
        Map->AINavMeshMgr->ResumeActorNav(*this);
}

// Navigation

NavAgent* ActorObj::UsableAgent() const
{
    // The table is asked first, so an actor without navigation is not searched for an agent. With
    // none, or one off the mesh, the orders below do nothing.
    Engine::NavAgent* agent = Actor->Csv->navigation ? NavAgent() : nullptr;
    return agent && agent->IsOnNavMesh() ? agent : nullptr;
}

// Sets where to go, while OnNotifyActorAIKeepMoving decides whether the agent walks. MoveDir
// points straight at the destination, whatever way the agent takes round obstacles.
void ActorObj::OnNotifyActorAIMove(Vector2 destination)
{
    if (Engine::NavAgent* agent = UsableAgent()) {
        agent->speed = MoveSpeed();
        agent->SetDestination(destination);
        SetMoveDir(destination - Position());
    }
}

void ActorObj::OnNotifyActorAIKeepMoving(bool moving)
{
    Engine::NavAgent* agent = UsableAgent();
    if (!agent)
        return;
    m_AIMoving = moving;
    agent->isStopped = !moving;
    if (moving) {
        agent->speed = Actor->CurMoveSpeed = MoveSpeed();
    } else {
        Actor->CurMoveSpeed = 0;
        // OnFixedUpdate stops copying for an enemy once `m_AIMoving` is false, so the resting
        // place is recorded here.
        CopyPositionToActor();
    }
}

void ActorObj::OnNotifyActorAIEscape(Vector2 threat)
{
    // The range is measured from the threat, not from the view: with the threat at (0, 0), the
    // view at (3, 4) and a range of 10, the destination is (6, 8).
    OnNotifyActorAIMove(threat + (Position() - threat).Normalized() * Actor->EscapeRange);
}

} // namespace Velmora

/*
 * Takes actors' views from the pool and moves them through the scene's lists. OnAddActor puts a
 * view in BorningActors, AfterActorBorn moves it to ActorDic and joins it to navigation and
 * magnets, and OnRemoveActor passes it to DeathingActors, which OnAfterAtorDestory clears of it.
 * Summons are also listed by node in SummonActorDic, from which CanAddSummon works out how many
 * more may come. Adding, removing and rebirth do nothing unless the scene is current.
 */
#include "battlefield/MapScene.h"

#include "actors/ActorFactory.h"
#include "actors/ActorManager.h"
#include "actors/animation/AnimationStatesManager.h"
#include "actors/animation/AnimatorMachine.h"
#include "actors/effects/ActorMagnetEffect.h"
#include "actors/view/ActorObj.h"
#include "base/Entropy.h"
#include "battlefield/AINavMeshMgr.h"
#include "battlefield/Camera2D.h"
#include "data/CsvManager.h"
#include "data/assets/AssetManager.h"
#include "data/rows/ActorRows.h"
#include "engine/Prefetch.h"
#include "engine/animation/Animator.h"
#include "engine/animation/OverrideController.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "nodegraph/SkillNodeEx.h"
#include "nodegraph/effects/SummonEffectNode.h"
#include "progress/Player.h"
#include "shell/EventHub.h"
#include "shell/input/PlayerController.h"
#include "skills/MapActorFuncs.h"
#include "skills/SkillInterfaces.h"
#include "skills/SkillManager.h"

namespace Velmora {

// The life of the actors' views, from the pool and back.

namespace {

// World units from which a pickup starts to fly: to the player without purchases, and to anyone else.
constexpr float PlayerMagnetRange = 2.5f;
constexpr float MagnetRange = 5;

constexpr const char* ShadowName = "actor_shadow"; // of the object and of its sorting layer
constexpr const char* DefaultSummonController = "child_m_default";

// The first match in the order of MapFuncs wins. Null means that the actor has no function of this
// role.
template <class Role>
Role* FindMapFunc(const Actor& actor)
{
    for (const Ref<MapActorFuncs>& func : actor.MapFuncs)
        if (Role* found = func->As<Role>())
            return found;
    return nullptr;
}

// A summon looks like the organ that called it.
ActorObj& TakeView(const Actor& actor, const CsvActor& row)
{
    GroupObjectPool<ActorObj>& pool = GroupObjectPool<ActorObj>::I();
    if (actor.SummonEffectNode) {
        const std::string group = SkillNodeEx::GetOrganEffectSuffix(*actor.SummonEffectNode);
        // A missing group for the organ is only logged, and the actor's own prefab is used. Only
        // when that is missing too does the call fail.
        if (ActorObj* view = pool.Get(group))
            return *view;
        Log::Info("can not find child prefabs {}", group);
    }
    ActorObj* view = pool.Get(row.prefab);
    if (!view)
        Fail("actor {} has no template \"{}\"", row.tid, row.prefab);
    return *view;
}

void AddShadow(const ActorObj& view, ActorSize size)
{
    SceneObject* feet = view.ActorEffectDownTrans;
    // A view from the pool may still carry the shadow of an earlier use, so a second one is not
    // added. A size of zero means no shadow.
    if (size == ActorSize{} || !feet || feet->Find(ShadowName))
        return;
    const Ref<SceneObject> shadow = SceneObject::Create(ShadowName, feet);
    SpriteRenderer& renderer = shadow->Add<SpriteRenderer>();
    renderer.SetSortingLayer(ShadowName);
    renderer.sprite = AssetManager::LoadActorShadow(std::to_string(static_cast<int32_t>(size)), shadow);
}

void Animate(ActorObj& view, const Actor& actor, const CsvActor& row)
{
    SceneObject& root = view.Owner();
    const std::string name =
        actor.SummonEffectNode ? SkillNodeEx::GetOrganEffectSuffix(*actor.SummonEffectNode) : row.prefab;
    OverrideController* controller = AssetManager::LoadOverrideController(name, &root);
    // Only summons have a controller to fall back on. For other actors a missing one is fatal.
    if (!controller && actor.SummonEffectNode) {
        Log::Info("can not find child animationControl {}", name);
        controller = AssetManager::LoadOverrideController(DefaultSummonController, &root);
    }
    if (!controller)
        Fail("actor {} has no animation controller \"{}\"", row.tid, name);
    view.Animator->SetController(controller);
    AnimationStatesManager::I().CreatMachine<AnimatorMachine>(actor.UID, root);
}

void GiveControl(ActorObj& view)
{
    PlayerController& controller = view.Owner().GetOrAdd<PlayerController>();
    Camera2D::I().SetTarget(&view.Owner());
    controller.Regist();
    PlayerController::Instance = controller;
}

void SetUpColliders(const ActorObj& view, const CsvActor& row)
{
    // A boxcollider of 2 turns the colliders into triggers. A value of 1 switches them off, but
    // only for actors without navigation, and anything else leaves them as they are.
    constexpr int32_t none = 1;
    constexpr int32_t trigger = 2;
    for (const Ref<Collider>& collider : view.Owner().GetAll<Collider>()) {
        if (row.boxcollider == trigger)
            collider->isTrigger = true;
        else if (row.boxcollider == none && !row.navigation)
            collider->SetEnabled(false);
    }
}

} // namespace

ActorObj* MapScene::GetActorObj(const Actor& actor) const
{
    // The actor remembers one scene and its view there, which spares the lookup in ActorDic when
    // that scene is this one.
    if (ActorObj* view = actor.View.In(*this))
        return view;
    // An actor that another scene listed later names that one. The key is only compared.
    const Ref<ActorObj>* view = ActorDic.Find(const_cast<Actor&>(actor));
    return view ? view->Get() : nullptr;
}

void MapScene::AddToActorDic(Actor& actor, ActorObj& ao)
{
    ActorDic.Set(actor, ao);
    // This replaces what another scene may have stored. That scene then finds its view through
    // ActorDic.
    actor.View.m_scene = Serial();
    actor.View.m_view = &ao;
}

void MapScene::RemoveFromActorDic(Actor& actor)
{
    ActorDic.Remove(actor);
    // Reset only if it names this scene, or the shortcut of a scene that listed the actor later
    // would be lost.
    if (actor.View.In(*this))
        actor.View = {};
}

ActorObj* MapScene::FindNearestActorFromPos(Vector2 pos, const std::function<bool(ActorObj&)>& filter) const
{
    ActorObj* nearest = nullptr;
    float least = std::numeric_limits<float>::infinity();
    for (const auto& [actor, view] : ActorDic) {
        // Squared distances are enough for comparing, as 3 against 4 orders like 9 against 16. The
        // filter is asked only about views nearer than the best so far, and of two equally near
        // the first stays. The result is null if nothing passes.
        const float distance = (view->Position() - pos).SqrLength();
        if (distance < least && (!filter || filter(*view))) {
            nearest = view;
            least = distance;
        }
    }
    return nearest;
}

bool MapScene::CanAddSummon(SummonEffectNode* s_node, int32_t& canSummonCount) const
{
    canSummonCount = 0;
    if (!s_node)
        return false;
    const std::vector<Ref<ActorObj>>* summons = SummonActorDic.Find(s_node);
    // With a MaxSummonCount of 3 and two summons listed, one more may come. With three listed the
    // count is 0 and the answer is false.
    canSummonCount = s_node->MaxSummonCount - (summons ? SizeOf(*summons) : 0);
    return !summons || canSummonCount > 0;
}

void MapScene::RebornNew(const Actor& actor)
{
    // Makes a new actor from the same TID at the old place, whereas OnActorReBorn wakes the hidden
    // view of an existing one.
    ActorFactory::I().CreateActorAndAdd(actor.TID, actor.x, actor.y);
}

void MapScene::OnAddActor(Actor& actor)
{
    if (!IsCurrent())
        return;
    const CsvActor* row = CsvManager::I().GetCsvActor(actor.TID);
    if (!row) {
        Log::Error("null csvActor tid = {}", actor.TID);
        return;
    }

    ActorObj& view = TakeView(actor, *row);
    AddShadow(view, row->size);
    if (row->animationControl)
        Animate(view, actor, *row);
    view.SetActor(actor);
    if (auto* content = FindMapFunc<IActorShowContent>(actor))
        view.SetContent(*content);
    if (FindMapFunc<IShowActorScreenEdgeTips>(actor))
        EventHub::I().NotifyOnShowActorSceenEdge(view);
    if (row->drop_random_rotate)
        view.Owner().SetRight(view.Owner().Right().Rotated(static_cast<float>(Entropy::Range(0, 360))));

    // Must come before the birth below, since AfterActorBorn may run at once and takes the view
    // off this list again.
    BorningActors.emplace_back(view);
    // Counted from birth on, so that CanAddSummon also sees summons that are still appearing.
    if (actor.SummonEffectNode)
        SummonActorDic.GetOrAdd(actor.SummonEffectNode).emplace_back(view);
    if (row->animationControl)
        view.Born();
    else
        AfterActorBorn(view);
}

void MapScene::AfterActorBorn(ActorObj& actorObj)
{
    Actor& actor = *actorObj.Actor;
    Player* player = actor.As<Player>();
    actorObj.SetMap(*this);
    // A snapshot, as adding a function may change the actor's own list.
    for (const Ref<MapActorFuncs>& func : SnapshotOf(actor.MapFuncs))
        SkillManager::I().AddMapFunc(*func, false);
    if (player) {
        GiveControl(actorObj);
        PlayerObj = actorObj;
    }
    SetUpColliders(actorObj, Require(actor.Csv));
    if (player)
        EventHub::I().NotifyOnAddOrganEffect(*player);

    RemoveFirst(HideObjs, &actorObj);
    // Listed here before it leaves BorningActors, so the scene holds a reference to the view
    // throughout.
    AddToActorDic(actor, actorObj);
    RemoveFirst(BorningActors, &actorObj);
    // Comes after PlayerObj is set. While there is no player view, or if this is the player's own,
    // OnActorMagnet does nothing.
    if (FindMapFunc<IMagnet>(actor))
        OnActorMagnet(actorObj, PlayerObj);
    AINavMeshMgr->AddActorNav(actorObj);
    // An actor that already belongs to this room's record is not added to it again.
    if (actor.Map() != MapRoomData)
        MapRoomData->AddActor(actor);

    EventHub::I().NotifyActorObjAddToMapEnd(actorObj);
    ActorManager::I().AfterActorAddToMapFromMapScene(actor);
}

void MapScene::OnRemoveActor(Actor& actor, const std::string& reason)
{
    ActorObj* view = IsCurrent() ? GetActorObj(actor) : nullptr;
    if (!view)
        return;
    EventHub::I().NotifyOnActorObjDestory(*view);
    // From here on GetActorObj finds no view for the actor, so a second removal returns early.
    RemoveFromActorDic(actor);
    DeathingActors.emplace_back(view);
    AINavMeshMgr->PauseActorNav(*view);
    if (const auto* magnet = view->Owner().Get<ActorMagnetEffect>())
        RemoveFirst(MagnetActors, magnet);
    // The place of a summon is free as soon as its removal begins, not when its view is gone.
    ForgetSummon(*view);
    view->OnRemove(reason);
}

void MapScene::OnRemoveBorningActor(ActorObj& view)
{
    if (!IsCurrent())
        return;
    // Comes before the release because ForgetSummon reads the node from the view's actor.
    // Navigation and magnets need no undoing, as only AfterActorBorn sets them up.
    ForgetSummon(view);
    view.ReleaseActorObj();
}

void MapScene::OnAfterAtorDestory(ActorObj& view)
{
    // A view can go back during its death or during its birth, so both lists are searched.
    RemoveFirst(DeathingActors, &view);
    RemoveFirst(BorningActors, &view);
}

void MapScene::OnActorReBorn(Actor& actor)
{
    const auto hidden =
        std::ranges::find_if(HideObjs, [&](const Ref<ActorObj>& view) { return view->Actor == &actor; });
    if (!IsCurrent() || hidden == HideObjs.end())
        return;
    ActorObj& view = **hidden;
    HideObjs.erase(hidden);
    view.Reborn();
}

void MapScene::ForgetSummon(ActorObj& view)
{
    if (std::vector<Ref<ActorObj>>* summons = SummonActorDic.Find(view.Actor->SummonEffectNode))
        RemoveFirst(*summons, &view);
}

void MapScene::OnActorMagnet(ActorObj& formActor, ActorObj* toActor)
{
    if (!toActor || toActor == &formActor)
        return;
    ActorMagnetEffect& magnet = formActor.Owner().GetOrAdd<ActorMagnetEffect>();
    magnet.SetMagnet(formActor, *toActor);
    magnet.Range = MagnetRange;
    if (const Player* player = toActor->Actor->As<Player>()) {
        // The purchased value counts in ten-thousandths: 2000 gives a bonus of 0.2 and a range of
        // 1.2 * 2.5 = 3.
        const float bonus = static_cast<float>(player->GetPurchasedValue(PurchaseType::LootCellRange)) / 10000;
        magnet.Range = (1 + bonus) * PlayerMagnetRange;
    }
    MagnetActors.emplace_back(magnet);
}

void MapScene::OnMagnetAll()
{
    // Starts the magnets whatever their distance, unlike OnUpdate, which compares it with Range.
    for (const Ref<ActorMagnetEffect>& magnet : MagnetActors)
        magnet->StartMove();
}

void MapScene::OnUpdate(float /*deltaTime*/)
{
    // However many areas were removed since the last update, their layers are renumbered once.
    CloseAreaGaps();
    // Hundreds of pickups can lie in a room, each magnet and its object in blocks of their own: the magnets are asked
    // for a few turns ahead, and the place of a magnet's object once that magnet has arrived.
    const size_t count = MagnetActors.size();
    // The count is taken once before the loop, so StartMove must not shorten MagnetActors during
    // the walk.
    for (size_t i = 0; i < count; ++i) {
        if (i + PrefetchDistance < count)
            Prefetch(MagnetActors[i + PrefetchDistance].Get());
        // If PrefetchDistance were 8, turn 0 would ask for magnet 8 and for the object of magnet
        // 4, which was itself asked for four turns earlier.
        if (i + PrefetchDistance / 2 < count)
            PrefetchBytes(MagnetActors[i + PrefetchDistance / 2]->OwnerIfAny(), 1);
        ActorMagnetEffect& magnet = *MagnetActors[i];
        // A magnet already moving is passed over, so the distance is worked out only for those at
        // rest that have a follower.
        const ActorObj* follower = magnet.MoveStart ? nullptr : magnet.Follower();
        if (follower && Distance(magnet.Owner().Position(), follower->Position()) <= magnet.Range)
            magnet.StartMove();
    }
}

} // namespace Velmora

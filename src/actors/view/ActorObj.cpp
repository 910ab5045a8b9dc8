// A view's time in and out of the pool, its binding to an actor, its draw order and its contacts.

#include "actors/view/ActorObj.h"

#include "actors/Actor.h"
#include "actors/ActorManager.h"
#include "actors/animation/ActorAnimationStateEventBroadcast.h"
#include "actors/animation/AnimationStatesManager.h"
#include "actors/effects/ActorMagnetEffect.h"
#include "actors/view/ActorViewRouter.h"
#include "battlefield/MapScene.h"
#include "data/CsvManager.h"
#include "data/assets/AssetManager.h"
#include "data/rows/ActorRows.h"
#include "data/rows/NodeRows.h"
#include "engine/Prefetch.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Layers.h"
#include "progress/Player.h"
#include "shell/EventHub.h"
#include "shell/GameDriver.h"
#include "shell/input/PlayerController.h"
#include "skills/SkillInterfaces.h"

namespace Velmora {
namespace {

constexpr int32_t DoorTid = 9001;
constexpr int32_t SkillNodeContent = 0;
constexpr int32_t EffectorBigType = 2;

constexpr float OrderBehindPlayer = 5000;
constexpr float OrderBeforePlayer = 5100;
constexpr float OrdersPerUnit = 100;
// A new player stands at 2^31 until it is placed, which would take every order out of range.
constexpr float OrderLimit = 32000;

// Accepts null, so that FindParts can pass on the result of a search that found nothing.
SpriteRenderer* SpriteOf(const SceneObject* node)
{
    return node ? node->Get<SpriteRenderer>() : nullptr;
}

bool IsLayerOfActors(std::string_view name)
{
    return name == ActorObj::ActorLayer || name == ActorObj::ActorPlayerLayer || name == ActorObj::SummonedLayer ||
           name == ActorObj::GhostLayer || name == ActorObj::TrapLayer;
}

} // namespace

// An actor that cannot be loaded gives an empty item. The component is added only if the loaded
// object lacks one.
PoolItem<ActorObj> ActorObj::Pool::CreateNewOne(const std::string& groupName)
{
    SceneObject* object = AssetManager::LoadActor(groupName, true, MapScene::NotDestoryTran());
    return object ? &object->GetOrAdd<ActorObj>() : nullptr;
}

// The registrations made here last until OnDestroy, not just for one use, so a pooled view stays
// on the update lists. That is why the callbacks and OnUpdate test `active`.
void ActorObj::OnCreate()
{
    FindParts();
    // An update reads nothing of the scene object, only the actor's height and the sprite list, each in a block of its
    // own that would otherwise be waited for one after the other. A pooled view has neither to read.
    GameDriver::I().RegUpdateAskingAhead(*this, [](const IUpdate& update) {
        const auto& view = static_cast<const ActorObj&>(update);
        if (!view.active || !view.Actor)
            return;
        Engine::PrefetchBytes(&view.Actor->y, 1);
        Engine::PrefetchBytes(view.SRs.data(), 1);
    });
    // A step reads the actor, and lines of the view beyond those of its callback. One that walks reads the positions
    // of the scene object and of the effect centre too, whose addresses are read here, a few turns before the step
    // would wait for them, so that the blocks arrive side by side.
    GameDriver::I().RegFixedUpdateAskingAhead(*this, [](const IFixedUpdate& step) {
        const auto& view = static_cast<const ActorObj&>(step);
        if (!view.active || !view.Actor)
            return;
        const Velmora::Actor& actor = *view.Actor;
        Engine::PrefetchBytes(&actor.Csv, 1);
        Engine::PrefetchBytes(&actor.IsChillState, 1);
        Engine::PrefetchBytes(&view.movePaths, 1);
        if (view.m_AIMoving || view.ShowsPlayer()) {
            Engine::Prefetch(view.OwnerIfAny());
            Engine::Prefetch(view.ActorEffectCenterTrans.Get());
            if (const SpriteRenderer* outline = view.OutLineSprite.Get())
                Engine::PrefetchBytes(&outline->flipX, 1);
        } else {
            Engine::PrefetchBytes(&view.m_machine, 1);
        }
    });
    if (ActorAnimationStateEvent)
        ActorAnimationStateEvent->AddAction(AnimationMotionEvent::NofityShowFailResult, [this] { EvokeFailUI(); });
    // Measured at the collider's initial size; SetCollider2DSizeScale does not change it later.
    if (Collider) {
        const Rect bounds = Collider->Bounds();
        RectangleBound.Init(bounds.width, bounds.height, Vector2::Right, Vector2::Up);
    }
}

void ActorObj::FindParts()
{
    const SceneObject& root = Owner();
    for (const Ref<SpriteRenderer>& sprite : root.GetAllInChildren<SpriteRenderer>(true)) {
        // SRs and m_looks grow together, so index i means the same sprite in both, which OnRelease
        // needs to restore the looks. The sprite left out here is also untouched by changes of
        // sorting layer and order.
        if (sprite->Owner().name != "TempLocationHintEnemy") {
            SRs.push_back(sprite);
            m_looks.push_back({sprite->material, sprite->SortingLayer()});
        }
    }
    Animator = root.GetInChildren<Engine::Animator>();
    ActorAnimationStateEvent = root.GetInChildren<ActorAnimationStateEventBroadcast>();
    RB = root.Get<RigidBody>();
    Collider = root.GetInChildren<Engine::Collider>();
    if (const auto* box = dynamic_cast<BoxCollider*>(Collider.Get()))
        orlColliderSize = box->size;
    if (const auto* circle = dynamic_cast<CircleCollider*>(Collider.Get()))
        orlColliderRadius = circle->radius;

    ActorEffectUpTrans = root.FindDeep("buffpup");
    ActorEffectCenterTrans = root.FindDeep("buffpmid");
    ActorEffectDownTrans = root.FindDeep("buffpbottom");
    TempLocationHint = root.FindDeep("TempLocationHint");
    ItemContenRender = SpriteOf(root.FindDeep("content"));
    ItemFrameRender = SpriteOf(root.FindDeep("frame"));
    OutLineSprite = SpriteOf(root.Find("OutLine"));
    layer = root.Layer();
}

void ActorObj::OnDestroy()
{
    GameDriver::I().RegUpdate(*this, false);
    GameDriver::I().RegFixedUpdate(*this, false);
    ActorViewRouter::I().Unbind(*this);
}

void ActorObj::OnGet()
{
    active = true;
    Owner().SetActive(true);
}

// Undoes what the last actor left on the view, so that the object can serve another. `Actor`
// itself is not cleared here, so a set `Actor` does not mean that the view is in use; `active`
// does.
void ActorObj::OnRelease()
{
    SceneObject& root = Owner();
    root.name = fmt::format("released {}", Serial());
    active = false;
    root.SetActive(false);

    m_pushBack.reset();
    // Clearing isInited makes the next SetActor place the view again.
    IsMoving = IsDashing = isInited = m_AIMoving = false;
    onMoving = nullptr;
    onMoveEnd = nullptr;
    movePaths.clear();
    // A scale of 0 brings back the original collider size.
    SetCollider2DSizeScale(0);
    EnableCollider(true);
    BuffEffectDics.Clear();
    if (Actor) {
        Actor->CurMoveSpeed = 0;
        AnimationStatesManager::I().RemoveMachie(Actor->UID);
        ActorManager::I().CancelAdd(*Actor);
    }
    // Without this the magnet would stay on the update list while its view lies in the pool.
    if (auto* magnet = root.Get<ActorMagnetEffect>())
        magnet->OnRelease();
    Organs.EndAll();

    // The next actor must not start frozen, or in the layer of a trap or of the dying player.
    for (size_t i = 0; i < SRs.size(); ++i) {
        SRs[i]->material = m_looks[i].material;
        SRs[i]->SetSortingLayer(m_looks[i].sortingLayer);
    }
    if (SpriteRenderer* body = ActorRender())
        body->color = {1, 1, 1, 1};

    // Comes after the resets above, so listeners meet a view that is already inactive and
    // restored.
    EventHub::I().NotifyOnAfterAtorDestory(*this);
    if (auto* controller = root.Get<PlayerController>())
        controller->UnRegist();
}

void ActorObj::SetMap(MapScene& map)
{
    Map = map;
}

// Gives the view its actor, also when it already has one. Unbind runs before `Actor` changes and
// Bind after it, so that each call finds the view with the actor it concerns.
void ActorObj::SetActor(Velmora::Actor& a)
{
    ActorViewRouter& router = ActorViewRouter::I();
    router.Unbind(*this);
    Actor = a;
    m_showsPlayer = a.Is<Player>();
    router.Bind(*this);

    Owner().name = fmt::format("{} {} {}", Require(a.Csv).debugName, a.Serial(), Serial());
    // Only the first actor since the view left the pool places it; one that takes over later finds
    // the view where it stands.
    if (!std::exchange(isInited, true))
        PlaceAtActor();
    ChooseLayer();
    if (TempLocationHint)
        TempLocationHint->SetActive(ShowsPlayer());
    MeasureRectEffect();
    // Made once and kept with the view through reuse. It copies `layer`, so ChooseLayer has to run
    // before it.
    if (ShowsPlayer() && Collider && !GhostCollider)
        CreateGhostCollider();
}

void ActorObj::PlaceAtActor()
{
    // A move already under way keeps its position.
    if (!IsMoving) {
        Owner().SetPosition(Actor->Position());
        CopyPositionToActor();
    }
    if (Actor->TID == DoorTid)
        SetSortLayer(Actor->Dir == Dir::Up ? "top_edge" : "bottom_edge");
}

void ActorObj::ChooseLayer()
{
    SceneObject& root = Owner();
    // Set first, so that an item that is also a trap or a summon ends up in the layer chosen
    // below. A view to which none of these apply keeps the layer it has.
    if (Actor->Csv->type == ActorType::Item)
        root.SetLayer("MapItem");
    if (Actor->IsTrap) {
        root.SetLayer(TrapLayer);
        SetSortLayer("actor_trap");
    } else if (Actor->IsSummon()) {
        root.SetLayer(Actor->Team == Team::CanHitByPlayerSummoned ? SummonedLayer : "SummonedNoBullet");
    }
    // `layer` remembers the last layer other than the ghost one, so it survives a time as a ghost.
    if (root.LayerName() != GhostLayer)
        layer = root.Layer();
}

void ActorObj::MeasureRectEffect()
{
    const SpriteRenderer* body = ActorRender();
    if (!body || !body->sprite)
        return;
    // For a sprite of 100 by 200 pixels, 100 pixels per unit, scale 1 and insets 10, 20, 30, 40,
    // min is (0.3, 0.2), max is (0.6, 1.9) and the centre is (0.5, 1). The result runs from (-0.2,
    // -0.8) to (0.1, 0.9). Without exactly four insets it covers the whole sprite, from (-0.5, -1)
    // to (0.5, 1).
    const Vector2 pixels{body->sprite->PixelWidth(), body->sprite->PixelHeight()};
    const Vector2 unitsPerPixel = body->Owner().LocalScale() / body->sprite->pixelsPerUnit;
    // Each end scaled first, then moved so that the rectangle is centred on the sprite.
    Vector2 min;
    Vector2 max = unitsPerPixel * pixels;
    // Top, bottom, left, right.
    if (const std::vector<int32_t>& insets = Actor->Csv->RectList(); insets.size() == 4) {
        min = unitsPerPixel * Vector2Int{insets[2], insets[1]}.ToFloat();
        max = unitsPerPixel * (pixels - Vector2Int{insets[3], insets[0]}.ToFloat());
    }
    const Vector2 centre = pixels / 2 * unitsPerPixel;
    RectEffect = Rect::FromMinMax(min - centre, max - centre);
}

// Builds a trigger copy of the collider on a child object, which is switched off before it gets
// its shape and is left off here. A collider that is no box must be a circle.
void ActorObj::CreateGhostCollider()
{
    const Ref<SceneObject> ghost = SceneObject::Create("ghost_collider", &Owner());
    ghost->SetActive(false);
    ghost->SetLayer(layer);
    if (const auto* box = Collider->As<BoxCollider>())
        ghost->Add<BoxCollider>().size = box->size;
    else
        ghost->Add<CircleCollider>().radius = Require(Collider->As<CircleCollider>()).radius;
    GhostCollider = ghost->Get<Engine::Collider>();
    GhostCollider->offset = Collider->offset;
    GhostCollider->isTrigger = true;
}

// Scales from the original size, not the current one, so calls do not add up: 0.2 gives 1.2 times
// the original however often it is set.
void ActorObj::SetCollider2DSizeScale(float addscale)
{
    if (!Collider)
        return;
    if (auto* box = Collider->As<BoxCollider>())
        box->size = orlColliderSize * (1 + addscale);
    else if (auto* circle = Collider->As<CircleCollider>())
        circle->radius = orlColliderRadius * (1 + addscale);
    else
        Log::Error("unknow collider type actor id = {}", Actor->Csv->debugName);
}

void ActorObj::SetContent(IActorShowContent& showContent)
{
    // Content of another type leaves the sprites as they are.
    if (showContent.contentType() != SkillNodeContent)
        return;
    const CsvSkillNode& node = Require(CsvManager::I().GetCsvSkillNode(showContent.contentID()));
    ItemContenRender->sprite = AssetManager::LoadSkillIcon(node.icon, &Owner());
    if (!ItemContenRender->sprite)
        Log::Error("null skill node icon  {}", node.icon);
    // The quality is appended to the frame's name, so quality 3 gives "ExternalFrame3" or
    // "InternalFrame3".
    const char* frame = static_cast<int32_t>(node.node_big_type) == EffectorBigType ? "ExternalFrame" : "InternalFrame";
    ItemFrameRender->sprite =
        AssetManager::LoadSkillNodeIconFrame(frame + std::to_string(showContent.quality()), &Owner());
}

// The first sprite found in the hierarchy counts as the body, so the order of the object's
// children matters.
SpriteRenderer* ActorObj::ActorRender() const
{
    return SRs.empty() ? nullptr : SRs.front().Get();
}

void ActorObj::SetSortLayer(std::string_view layername)
{
    for (const Ref<SpriteRenderer>& sprite : SRs)
        sprite->SetSortingLayer(layername);
}

// Gives the order within the sorting layer, not the layer, and 0 for a view without sprites.
int ActorObj::GetActorSortLayer() const
{
    return SRs.empty() ? 0 : SRs.front()->sortingOrder;
}

// Leaves `active` alone, so a hidden view does not count as pooled.
void ActorObj::ShowPlayer(bool show)
{
    Owner().SetActive(show);
    Organs.Show(show);
}

int ActorObj::SortingOrderAt(float y)
{
    const Player* player = Player::GetPlayer();
    if (!player)
        return ToInt(OrderBehindPlayer);
    // Lower actors get higher orders. With the player at height 2, an actor at 3 gets 5000 - 100 =
    // 4900 and one at 1 gets 5100 + 100 = 5200. One level with the player counts as in front, with
    // 5100.
    const float base = y > player->y ? OrderBehindPlayer : OrderBeforePlayer;
    return ToInt(Clamp(base - (y - player->y) * OrdersPerUnit, -OrderLimit, OrderLimit));
}

void ActorObj::OnUpdate(float /*deltaTime*/)
{
    if (active && Actor)
        UpDateLayer();
}

void ActorObj::UpDateLayer()
{
    const int order = Actor.Get() == Player::GetPlayer() ? PlayerSortingOrder : SortingOrderAt(Actor->y);
    // The sprites are written only when the order changes, which spares the loop in updates where
    // the actor keeps its height relative to the player.
    if (std::exchange(m_sortingOrder, order) == order)
        return;
    for (const Ref<SpriteRenderer>& sprite : SRs)
        sprite->sortingOrder = order;
    // The frame and icon are among the view's sprites too, so the loop above has just given them
    // the plain order. Raising them has to come after it: at order 4900 the frame gets 4901 and
    // the icon 4902.
    if (ItemFrameRender)
        ItemFrameRender->sortingOrder = order + 1;
    if (ItemContenRender)
        ItemContenRender->sortingOrder = order + 2;
}

void ActorObj::ReportContact(Engine::Collider& other, bool enter)
{
    if (!active || !Actor || !IsLayerOfActors(other.Owner().LayerName()))
        return;
    // The view is sought only on the collider's own object. Without one there, the contact is
    // still reported, with a null actor, so listeners must expect that.
    const ActorObj* otherView = other.Owner().Get<ActorObj>();
    Velmora::Actor* otherActor = otherView ? otherView->Actor.Get() : nullptr;
    if (enter)
        EventHub::I().NotifyActorColliderEnter(*Actor, otherActor);
    else
        EventHub::I().NotifyActorColliderExit(*Actor, otherActor);
}

} // namespace Velmora

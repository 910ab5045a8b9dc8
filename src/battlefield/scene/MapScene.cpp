/*
 * Sets a room up, links it to the game's events and controls its camera area and light. Init finds
 * the layers, links the handlers, adds the map's actors, lays out the walls and then sets
 * position, light and camera. While the room is registered, events from EventHub drive it: enemy
 * calls go to a FormationSpawner, and damage results to DamageNumbers. UnRegister cuts the links
 * and drops what was gathered in the meantime.
 */
#include "battlefield/MapScene.h"

#include "actors/ActorFactory.h"
#include "actors/ActorManager.h"
#include "actors/view/ActorObj.h"
#include "actors/view/OrganObj.h"
#include "battlefield/AINavMeshMgr.h"
#include "battlefield/Camera2D.h"
#include "battlefield/DeathRingObj.h"
#include "battlefield/GameConfig.h"
#include "battlefield/MapSceneManager.h"
#include "battlefield/level/FormationSpawner.h"
#include "battlefield/rooms/MapBuildHelper.h"
#include "battlefield/rooms/MapRoomBuild.h"
#include "battlefield/scene/DamageNumbers.h"
#include "battlefield/scene/TrainingDummies.h"
#include "battlefield/view/LightBase.h"
#include "data/assets/AssetManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "shell/EventHub.h"
#include "shell/GameDriver.h"

namespace Velmora {

// The room itself: building, opening and closing it, its camera area and its light.

namespace {

// World units that a new death ring keeps from the walls.
constexpr float RingClearance = 0.2f;

// The sorting layer that stays lit when the room goes dark.
constexpr std::string_view SpotlightLayer = "actor_single";

} // namespace

MapScene::MapScene() : m_damageNumbers(Make<DamageNumbers>(*this)), m_dummies(Make<TrainingDummies>(*this)) {}

MapScene::~MapScene() = default;

SceneObject* MapScene::NotDestoryTran()
{
    constexpr std::string_view path = "MapRoot/DontDestoryMapSceenTrans/Effect";
    static Weak<SceneObject> root;
    // The weak reference is shared by all rooms and goes empty when the object is destroyed, so
    // the search is repeated only then.
    if (!root)
        root = Scene::I().Find(path);
    if (!root)
        Fail("the scene has no {}", path);
    return root;
}

void MapScene::Init(Velmora::MapRoomData& mapData)
{
    // The order of the steps matters. LoadLights needs the light layer, and InitActors and
    // InitSetting read MapData. Register precedes InitActors, so the room's handlers are already
    // linked when the first actors are added.
    FindLayers();
    MapRoomData = mapData;
    MapData = mapData.MapData;
    AINavMeshMgr = Owner().Add<Velmora::AINavMeshMgr>();
    AINavMeshMgr->Init();
    Register();
    InitActors();

    // A room that has its grid keeps its type and doors and only gets its walkable area. A new one
    // goes through Build, which ends in the same BuildMapWall.
    if (mapData.RoomGrids)
        MapRoomBuild::I().BuildMapWall(mapData);
    else
        MapRoomTypeBuild::I().Build(mapData);
    // Has to come before InitSetting, because the camera area is computed from this position.
    Owner().SetPosition(MapBuildHelper::CalculateMapWorldPos(mapData));

    LoadLights();
    InitSetting();
    EventHub::I().NotifyMapCreateCompleted();
    Camera2D::I().SetPos();
}

void MapScene::FindLayers()
{
    const auto layer = [this](std::string_view name) {
        SceneObject* found = Owner().Find(fmt::format("Rotation/{}", name));
        // The later steps use the layers without a check, so a map that lacks one is refused here
        // by name.
        if (!found)
            Fail("the map {} has no Rotation/{}", Owner().name, name);
        return found;
    };
    GridTrans = layer("Grid");
    MapActorTrans = layer("MapActor");
    BattleActorTrans = layer("BattleActor");
    LightTrans = layer("Light");
    EffectTrans = layer("Effect");
    // Cloned right at the start of Init, so the copy holds just what the map itself has in its
    // Effect layer. It becomes a sibling of that layer.
    NoLogicEffect = SceneObject::Instantiate(*EffectTrans, EffectTrans->Parent());
    NoLogicEffect->name = "NoLogicEffect";
}

void MapScene::LoadLights()
{
    EnvironmentLight = AssetManager::LoadMapLight(MapRoomData->MapResId, true, LightTrans);
    // A room may have no light of its own. EnvironmentLights then stays empty, and the loops that
    // fade or restore it do nothing.
    if (EnvironmentLight)
        for (const Ref<Light2D>& light : EnvironmentLight->GetAllInChildren<Light2D>())
            EnvironmentLights.emplace_back(light->Owner().Add<LightBase>());
}

void MapScene::Register()
{
    // The exchange yields the old flag, so a second call does not link the handlers twice.
    if (!std::exchange(m_registered, true))
        Subscribe(true);
}

void MapScene::UnRegister()
{
    if (!std::exchange(m_registered, false))
        return;
    // Cut before the clearing below, so that no event can start a new number or attack in what has
    // just been emptied.
    Subscribe(false);
    m_dummies->StopWaiting();
    m_damageNumbers->Clear();
    PlayerObj.Reset();
    SummonActorDic.Clear();
    ForgetAttacks();
}

void MapScene::Subscribe(bool add)
{
    // One list serves both directions, so a handler that is added here is also removed. Removal
    // passes a newly built handler with the same object and method.
    const auto link = [add](auto& event, const auto& handler) {
        if (add)
            event += handler;
        else
            event -= handler;
    };
    EventHub& hub = EventHub::I();
    link(hub.OnScreenResolutionChanged, Handler(this, &MapScene::SetCameraArea));
    link(hub.OnEnemyFormation, Handler(this, &MapScene::OnNotifyEnemyFormation));
    link(hub.OnEndlessEnemyFormation, Handler(this, &MapScene::OnEndlessEnemyFormation));
    link(hub.OnAddDeathRing, Handler(this, &MapScene::OnAddDeathRing));

    link(hub.OnAddActor, Handler(this, &MapScene::OnAddActor));
    link(hub.OnAfterActorBorn, Handler(this, &MapScene::AfterActorBorn));
    link(hub.OnRemoveActor, Handler(this, &MapScene::OnRemoveActor));
    link(hub.OnRemoveBorningActor, Handler(this, &MapScene::OnRemoveBorningActor));
    link(hub.OnActorReBorn, Handler(this, &MapScene::OnActorReBorn));
    // The end of a rebirth is handled just like the end of a first birth, by the same method as
    // OnAfterActorBorn.
    link(hub.OnAfterReBornAnimationEnd, Handler(this, &MapScene::AfterActorBorn));
    link(hub.OnAfterAtorDestory, Handler(this, &MapScene::OnAfterAtorDestory));
    link(hub.OnMagnetAll, Handler(this, &MapScene::OnMagnetAll));

    link(hub.OnAddAreaSkill, Handler(this, &MapScene::OnAddAreaSkill));
    link(hub.OnRemoveAreaSkill, Handler(this, &MapScene::OnRemoveAreaSkill));
    link(hub.OnAddNoSkillAreaEffect, Handler(this, &MapScene::OnAddNoSkillAreaEffect));
    link(hub.OnRemoveNoSkillAreaEffect, Handler(this, &MapScene::OnRemoveNoSkillAreaEffect));
    link(hub.OnAddBeam, Handler(this, &MapScene::OnAddBeam));
    link(hub.OnProjectileShoot, Handler(this, &MapScene::OnProjectileShoot));
    link(hub.OnBulletAdd, Handler(this, &MapScene::OnBulletAdd));
    link(hub.OnBulletReleased, Handler(this, &MapScene::OnBulletReleased));
    link(hub.OnMeleeAttack, Handler(this, &MapScene::OnMeleeSkillAttack));
    link(hub.OnMeleeEffectRelease, Handler(this, &MapScene::OnMeleeEffectRelease));
    link(hub.OnAddActorRaySkill, Handler(this, &MapScene::OnAddActorRaySkill));
    link(hub.OnRayEffectRelease, Handler(this, &MapScene::OnRayEffectRelease));

    // These handlers belong to the room's helpers, but their links are made and cut together with
    // the room's own.
    link(hub.OnExcuteDamageResult, Handler(m_damageNumbers.Get(), &DamageNumbers::OnExcuteDamageResult));
    link(hub.OnCreatActorWithMaxHP, Handler(m_dummies.Get(), &TrainingDummies::OnCreatActorWithMaxHP));
    link(hub.AfterActorDied, Handler(m_dummies.Get(), &TrainingDummies::AfterActorDied));
    link(hub.OnRefreshPuppeg, Handler(m_dummies.Get(), &TrainingDummies::RefreshAllPuppet));
    GameDriver::I().RegUpdate(*this, add);
}

bool MapScene::IsCurrent() const
{
    // Compares the object itself, so another room made from the same map data does not count as
    // current.
    return MapSceneManager::CurMapScene.Get() == this;
}

void MapScene::InitActors()
{
    for (const ActorObjInfo& info : MapData->ActorObjs) {
        const Ref<Actor> actor = ActorFactory::I().CreateActor(info.ID, info.X, info.Y);
        // Doors come with the walls.
        if (info.ID != MapRoomBuild::DoorID && info.ID != MapRoomBuild::SideDoorID)
            ActorManager::I().AddActor(*actor);
    }
}

void MapScene::InitSetting()
{
    SetCameraArea();
    SetSceneLight();
}

void MapScene::SetCameraArea()
{
    // Half a screen plus the lower corner of the viewport. With that corner at 0, a screen of 20
    // by 12 and a map of 60 by 40, the margin is (10, 6) and the area measures 40 by 28.
    const Vector2 margin =
        Camera2D::I().Camera().viewport.Min() + Vector2{Camera2D::screenWidth, Camera2D::screenHeight} / 2;
    const Vector2 corner = margin + Owner().Position();
    const Vector2 size = Vector2Int{MapData->Width, MapData->Height}.ToFloat() - margin * 2;
    // A map smaller than the screen would give a negative size; 0 leaves the camera no play on
    // that axis. The method runs again whenever the screen resolution changes.
    CameraArea = {corner.x, corner.y, std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
}

void MapScene::SetSceneLight()
{
    // Covers the same lights that PlayerDieLight fades, the global one and the room's own, but
    // leaves sorting layers as they are.
    GlobalLight::I().SetGlobalLight({MapData->GL_R, MapData->GL_G, MapData->GL_B, 1}, MapData->GL_Intensity);
    for (const Ref<LightBase>& light : EnvironmentLights)
        light->RecoverIntensity();
}

void MapScene::PlayerDieLight(ActorObj& actorobj, float time)
{
    // A view that is back in its pool already would take the layer along to its next use.
    if (actorobj.active)
        actorobj.SetSortLayer(SpotlightLayer);
    // The organs have renderers of their own, so they are moved to the lit layer one by one, even
    // if the view itself is inactive. An organ without a renderer is an error.
    for (const Ref<OrganObj>& organ : actorobj.Organs.OrganObjs)
        Require(organ->Owner().GetInChildren<SpriteRenderer>(true)).SetSortingLayer(SpotlightLayer);
    GlobalLight::I().Fade(time);
    for (const Ref<LightBase>& light : EnvironmentLights)
        light->Fade(time);
}

void MapScene::OnNotifyEnemyFormation(const std::string& f)
{
    // The spawner holds nothing but a reference to the room, so one made for the call is enough.
    FormationSpawner(*this).SpawnFormation(f);
}

void MapScene::OnEndlessEnemyFormation(const std::vector<int>& enemies)
{
    // The list holds actor rows, as EndlessLevelTrigger and EndlessRandomElite send them, and not
    // a formation's name.
    FormationSpawner(*this).SpawnEndless(enemies);
}

void MapScene::OnAddDeathRing()
{
    const GameConfig& config = GameConfig::I();
    // Half the ring plus the clearance, so that the whole ring and not just its centre stays off
    // the walls. A ring 20 wide gives 10.2; between walls at x = 3 and x = 47 the centre can lie
    // from 13.2 to 36.8, and a player at x = 5 gets it at 13.2.
    const Vector2 margin{config.DeathRingStartWidth / 2 + RingClearance,
                         config.DeathRingStartHeight / 2 + RingClearance};
    const Vector2 low = MapRoomData->RectOutWall.Min() + margin;
    const Vector2 high = MapRoomData->RectOutWall.Max() - margin;
    const Vector2 player = PlayerObj->Position();
    // In a room too small for the ring the upper bound wins.
    const Vector2 center{std::min(std::max(player.x, low.x), high.x), std::min(std::max(player.y, low.y), high.y)};
    Require(AssetManager::LoadDeathRingObjSync(true, EffectTrans)).Owner().SetPosition(center);
}

} // namespace Velmora

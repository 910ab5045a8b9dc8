/*
 * Builds the battlefield that attack tests derive from. SetUp works in order of need: scene
 * objects and pools, then the room with its manager, then the player. The player and each target
 * go through the same path, which gives an actor its own table row, a pooled view and a place in
 * the room. Tests then reach actors by reference, views through the scene and live counts through
 * the pools. TearDown releases the scene before the base cleans up.
 */
#pragma once

#include "actors/Stage.h"
#include "actors/effects/ActorHpEffectData.h"
#include "actors/effects/HpFlyEffect.h"
#include "actors/view/ActorObj.h"
#include "base/Entropy.h"
#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "battlefield/bullets/BulletAniEffectControl.h"
#include "battlefield/bullets/BulletObj.h"
#include "battlefield/bullets/ProjectileDataWrap.h"
#include "battlefield/bullets/ProjectileNodeObj.h"
#include "battlefield/effects/ActorRayEffect.h"
#include "battlefield/effects/AreaEffect.h"
#include "battlefield/effects/AreaUnitEffect.h"
#include "battlefield/effects/BeamObj.h"
#include "battlefield/effects/MeleeFanShapeHit.h"
#include "battlefield/effects/MeleeHitAnimationCtrl.h"
#include "data/rows/ActorRows.h"
#include "data/rows/NodeRows.h"
#include "nodegraph/SkillNodeFactory.h"
#include "progress/Player.h"
#include "progress/saves/GameData.h"
#include "shell/EventHub.h"
#include "shell/timing/WaitForSecondsWithFreeze.h"
#include "support/Restore.h"

#include <gmock/gmock.h>

#include <deque>

namespace Velmora {

// A bare map scene with the game's attacks, the player in its middle and targets that stand still. Its nodes are not
// started, so hits are reported but hurt nobody. The scene and the pools go with each test.
class FiringRange : public Stage {
protected:
    // The centre of the 200 by 160 room that SetUp makes, so targets fit within 100 units to the
    // side and 80 up or down.
    static constexpr Vector2 Middle{100, 80};

    void SetUp() override
    {
        SceneObject::Create("Effect", SceneObject::Create("DontDestoryMapSceenTrans", SceneObject::Create("MapRoot")));
        AddPools<BulletObj::Pool, BulletAniEffectControl::Pool, ProjectileDataWrap::Pool, ProjectileNodeObj::Pool,
                 AreaeffectGroupPool, AreaUnitEffectGroupPool, BeamObj::Pool, ActorRayEffect::Pool,
                 MeleeFanShapeHitPool, MeleeHitAnimationCtrl::Pool, ActorObj::Pool, HpFlyEffectObjectPool,
                 ActorHpEffectData::Pool, WaitForSecondsWithFreeze::Pool>();
        // Takes hold of the setting before the next line changes it, so that the old value can
        // come back when the fixture goes.
        m_autoAlpha.emplace(GameData::I().AutoEffectAlpha);
        GameData::I().AutoEffectAlpha = false;

        scene = SceneObject::Create("Room")->Add<MapScene>();
        scene->MapRoomData = Make<MapRoomData>();
        scene->MapRoomData->RectOutWall = {0, 0, 200, 160};
        scene->Register();
        MapSceneManager::CurMapScene = scene;
        // The scene is entered under its own ID, so a lookup by ID finds the same scene as
        // CurMapScene.
        scene->Owner().Add<MapSceneManager>().MapScenes.Set(scene->ID, scene);

        Player::SetPlayer(player);
        player->SightRange = 40;
        // Comes last because it takes a view from the pools and enters the player in the room and
        // the scene.
        Show(*player, Team::Player, "pip", {});
    }

    void TearDown() override
    {
        // The fixture's own reference must go first, or it would keep the scene alive through the
        // base's cleanup.
        scene.Reset();
        Stage::TearDown();
        // This is static and would otherwise carry the old scene into the next test.
        MapSceneManager::CurMapScene = nullptr;
    }

    // Places are relative to the player.
    Actor& Target(float x, float y) { return Show(*Make<Actor>(), Team::Enemy, "burr", {x, y}); }
    SceneObject& ViewOf(const Actor& actor) const { return scene->GetActorObj(actor)->Owner(); }

    // A node of the first row of that organ.
    template <class Node>
    static Ref<Node> Organ(std::string_view slug)
    {
        // Takes the first row in table order whose desc equals the slug, when several match.
        for (const auto& [id, row] : CsvManager::I().CsvSkillNodesDic)
            if (row->desc == slug)
                return SkillNodeFactory::I().CreateNode<Node>(id, 1, 1);
        // Fail does not return, which is why no value follows it.
        Fail("there is no organ {}", slug);
    }

    template <class Item>
    static int Live()
    {
        return ObjectPool<Item>::I().countActive();
    }

    EventHub& hub = EventHub::I();
    Ref<Player> player = Make<Player>();
    Ref<MapScene> scene;

private:
    template <class... Pools>
    void AddPools()
    {
        (m_pools.push_back(MakePool<Pools>()), ...);
    }

    Actor& Show(Actor& actor, Team team, const std::string& prefab, Vector2 place)
    {
        // Each actor gets a row of its own, so changing one leaves the others alone. The actor
        // keeps the row's address, and a deque does not move its elements when it grows at the
        // end, as a vector might.
        CsvActor& row = m_rows.emplace_back();
        row.is_player = team == Team::Player;
        actor.Csv = &row;
        actor.UID = NewUid();
        actor.actorType = ActorType::Unit;
        actor.Team = team;
        actor.SetPos({Middle.x + place.x, Middle.y + place.y});
        ActorObj& view = Require(GroupObjectPool<ActorObj>::I().Get(prefab));
        view.SetActor(actor);
        scene->MapRoomData->AddActor(actor);
        // ViewOf depends on this entry, as it asks the scene for the actor's view.
        scene->AddToActorDic(actor, view);
        return actor;
    }

    // Held by the fixture and not freed in TearDown, so the pools are still there while the scene
    // is taken down.
    std::vector<std::unique_ptr<PoolBase>> m_pools;
    std::deque<CsvActor> m_rows;
    std::optional<Testing::Restored<bool>> m_autoAlpha;
};

} // namespace Velmora

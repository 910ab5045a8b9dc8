// The real game, from the lift to the hand-over, on the shipped arenas and tables.

#include "actors/ActorManager.h"
#include "actors/view/ActorObj.h"
#include "battlefield/Camera2D.h"
#include "battlefield/DeathRingObj.h"
#include "battlefield/GameConfig.h"
#include "battlefield/LevelManager.h"
#include "battlefield/MapEx.h"
#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "battlefield/bullets/BulletObj.h"
#include "battlefield/effects/AreaEffect.h"
#include "battlefield/effects/BeamObj.h"
#include "data/rows/ActorRows.h"
#include "data/rows/LevelRows.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "progress/Player.h"
#include "progress/saves/GameData.h"
#include "screens/lobby/UILobby.h"
#include "shell/EventHub.h"
#include "shell/GameDriver.h"
#include "shell/input/PlayerController.h"
#include "support/ExpectedErrors.h"
#include "support/game/GameTest.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

constexpr int32_t Burr = 2001;
constexpr int32_t Dummy = 20025;

// Fixture that opens a run before each test body, with a player who survives it. The helpers look
// at the current scene and the pools afresh at each call, so they also hold for a run that a test
// starts later.
class BattleFlow : public GameTest {
protected:
    BattleFlow() { StartUnhurt(); }

    void StartUnhurt()
    {
        StartRun();
        Player::I().GodMode = true;
    }

    bool RunUntil(const std::function<bool()>& done, float seconds = 8) { return GameTest::RunUntil(done, seconds); }

    static MapScene& Room() { return *MapSceneManager::CurMapScene; }

    void Win()
    {
        // Moving the clock to the level's duration ends it without playing it through. The closing
        // still runs in game time, so up to 20 seconds are allowed for the scene to go.
        LevelManager::I().Elapsed = static_cast<float>(LevelManager::I().CurLevel->duration);
        ASSERT_TRUE(RunUntil([] { return !MapSceneManager::CurMapScene; }, 20));
    }

    static std::vector<Ref<Actor>> ActorsOf(int32_t id)
    {
        // Filters a copy, so the room's own list stays whole. The order is kept, which lets
        // callers take front() or back() as the first or last in the room.
        std::vector<Ref<Actor>> actors = Room().MapRoomData->Actors;
        std::erase_if(actors, [id](const Ref<Actor>& actor) { return actor->TID != id; });
        return actors;
    }

    template <class Item>
    static int Live()
    {
        return ObjectPool<Item>::I().countActive();
    }

    // Positions of the active direct children, in child order. Comparing two of these lists shows
    // an object that moved, came or went in between.
    static std::vector<Vector2> PlacesOfPooledObjects()
    {
        std::vector<Vector2> places;
        for (const Ref<SceneObject>& object : MapScene::NotDestoryTran()->Children())
            if (object->IsActive())
                places.push_back(object->Position());
        return places;
    }

    static int ActivePooledObjects()
    {
        const auto& objects = MapScene::NotDestoryTran()->Children();
        // An active object counts only if it has a child or a behaviour, so bare holder nodes do
        // not show up as leftovers.
        return static_cast<int>(std::ranges::count_if(objects, [](const Ref<SceneObject>& object) {
            return object->IsActive() && object->ChildCount() + object->Behaviours().size() > 0;
        }));
    }
};

TEST_F(BattleFlow, AWonLevelRestoresThePlayerAndTheNextReopensTheRoom)
{
    EXPECT_EQ(Player::I().Position(), (Vector2{100, 80}));
    const Ref<MapScene> first = Room();
    int waits = 0;
    EventHub::I().OnWaitForNextLevel.Add([&] { ++waits; });
    Run(4);
    Player::I().HP = 1;
    Win();
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(Player::I().HP, Player::I().MaxHP);
    EXPECT_TRUE(first->MapRoomData->Actors.empty());

    UIManager::I().HideAllUIContent();
    MapSceneManager::I().EnterMapScene(0, true);
    ASSERT_TRUE(RunUntil([] { return LevelManager::I().Elapsed > 0; }));
    EXPECT_EQ(&Room(), first);
    EXPECT_EQ(LevelManager::I().CurLevel->tid, 102);
    EXPECT_FALSE(Camera2D::NotFollowPlayer);
}

TEST_F(BattleFlow, InACornerWallsBlockAndEnemiesArriveInsideAndWalkIn)
{
    Room().PlayerObj->SetPos({6, 154});
    PlayerController::I().OnJoyStickInput(Vector2{-1, 1}.Normalized());
    Run(2);
    PlayerController::I().OnCustomJoystickStop();
    const Vector2 corner = Player::I().Position();
    EXPECT_TRUE(Room().MapRoomData->RectOutWall.Contains(corner));
    EXPECT_LT(corner.x, 4.5f);
    // The player is closer to the corner than the camera can go. It stops half a view from the
    // room's edges: 15 from the left and 8.4375 below the top at 160, the halves of a 30 by 16.875
    // view in 16:9.
    EXPECT_EQ(Camera2D::I().Owner().Position(), (Vector2{15, 160 - 8.4375f}));

    std::vector<std::pair<Ref<Actor>, float>> arrivals;
    const EventToken token = EventHub::I().OnAddActor.Add([&](Actor& actor) {
        // Tested inside the event, before the enemy can walk in from a bad place. The negative
        // margin shrinks the area by 0.49, so merely touching its edge is not enough.
        EXPECT_TRUE(Room().MapRoomData->RectOutWall.Expanded(-0.49f).Contains(actor.Position()));
        arrivals.emplace_back(actor, Distance(actor.Position(), corner));
    });
    for (int i = 0; i < 10; ++i)
        EventHub::I().NotifyEnemyFormation("burr_wall");
    // Taken off before time runs on: a later arrival would have had less than the three seconds to
    // come closer. The handler also refers to locals of this test.
    EventHub::I().OnAddActor.Remove(token);
    Run(3);
    ASSERT_FALSE(arrivals.empty());
    for (const auto& [actor, distance] : arrivals) {
        EXPECT_NEAR(distance, 20, 8);
        EXPECT_LT(Distance(actor->Position(), corner), distance - 1);
    }
}

TEST_F(BattleFlow, AFormationFindsAPlaceEvenInARoomTooSmallForItsDistance)
{
    // Only 15 to each side and 9 up and down remain, so even a corner is about 17.5 away, less
    // than the 20 that arrivals are measured against in the test above.
    const Rect small = Room().MapRoomData->RectOutWall = Rect::FromCenter(Player::I().Position(), {30, 18});
    EventHub::I().NotifyEnemyFormation("burr_wall");
    EXPECT_TRUE(small.Contains(Room().BorningActors.back()->Position()));
}

TEST_F(BattleFlow, QueriesFindWhatTheShapeTouchesAndAimWithoutAnAttacker)
{
    const Ref<Actor> enemy = SpawnTarget({-5, 3});
    MapRoomData& room = *Room().MapRoomData;
    // The enemy is 3 to the left of this point: a strip of length 4 to the left reaches it, one of
    // length 1 does not.
    const Vector2 from = enemy->Position() + Vector2{3, 0};
    const auto only = [&](Actor& actor) { return &actor == enemy; };
    EXPECT_EQ(MapEx::GetActorsInRectangle(room, from, Vector2::Left, 1, 4, only).size(), 1u);
    EXPECT_EQ(MapEx::GetActorsInRectangle(room, from, Vector2::Left, 1, 1, only).size(), 0u);
    // Straight left is 90 degrees from Up, past the 60 that a sector of 120 opens to each side.
    // The enemy is found all the same, because its body reaches over the edge.
    EXPECT_EQ(MapEx::GetActorsInSector(room, from, 4, 120, Vector2::Up, only).size(), 1u);
    EXPECT_EQ(MapEx::GetActorsInSector(room, from, 4, 45, Vector2::Right, only).size(), 0u);
    // The shapes are tested where the view stands now.
    const Vector2 up{0, 10};
    Require(Room().GetActorObj(*enemy)).SetPos(enemy->Position() + up);
    EXPECT_EQ(MapEx::GetActorsInRectangle(room, from, Vector2::Left, 1, 4, only).size(), 0u);
    EXPECT_EQ(MapEx::GetActorsInRectangle(room, from + up, Vector2::Left, 1, 4, only).size(), 1u);
    EXPECT_EQ(MapEx::GetActorsInSector(room, from + up, 4, 120, Vector2::Up, only).size(), 1u);
    Require(Room().GetActorObj(*enemy)).SetPos(enemy->Position() - up);

    // The filter leaves one candidate, so even a random choice has a known direction.
    EXPECT_EQ(MapEx::GetAttackDir(room, &Player::I(), from, AutoAttackDirLogic::RandomEnemy, "", only), Vector2::Left);
    ActorManager::I().RemoveActor(*enemy, "noani");
    // An attacker already out of the room and none at all must both yield a direction. Which one
    // is left open, so the unit length is checked. The cast gives both list entries the same type,
    // which the loop needs.
    for (const Actor* attacker : {enemy.Get(), static_cast<Actor*>(nullptr)})
        EXPECT_NEAR(MapEx::GetAttackDir(room, attacker, from, AutoAttackDirLogic::Farthest, "").Length(), 1, 1e-4f);
}

TEST_F(BattleFlow, TheRingClosesPushesAndGoesWithAnAbandonedRun)
{
    int touches = 0;
    EventHub::I().OnActorTouchNoneActor.Add([&](Actor&, const std::string& tag) { touches += tag == "deathring"; });
    EventHub::I().NotifyEnemyFormation("maw");
    // Held weakly, so the pointer itself tells later whether the ring has gone.
    const Weak<DeathRingObj> ring = Scene::I().FindBehaviour<DeathRingObj>();
    ASSERT_TRUE(ring);
    Room().PlayerObj->SetPos({114, 80});
    Run(6);
    const GameConfig& config = GameConfig::I();
    // Both sides move in, hence the factor 2. Of the six seconds played, 4.8 count as closing
    // time.
    EXPECT_NEAR(ring->horizontalGap(), config.DeathRingStartWidth - 2 * config.DeathRingHorizontalSpeed * 4.8f, 0.2f);
    // The player was set down 14 right of the middle at 100 and must end up inside half the gap.
    EXPECT_LT(Player::I().x, 100 + ring->horizontalGap() / 2);
    EXPECT_GT(touches, 0);

    EventHub::I().NotifyManuallyStopBattle();
    Run(1);
    EXPECT_FALSE(ring);
    EXPECT_FALSE(MapSceneManager::CurMapScene);
    EXPECT_EQ(ActivePooledObjects(), 0);
    Player::SetPlayer(nullptr);
    StartUnhurt();
}

TEST_F(BattleFlow, APauseHoldsEveryAttackAndAnAbandonedRunLeavesNone)
{
    const struct {
        std::initializer_list<std::string_view> chain;
        int (*live)();
    } builds[] = {{{"steady_spine", "halo_tentacle", "deep_lung", "acid_sac"}, Live<AreaEffect>},
                  {{"steady_spine", "silk_gland"}, Live<BeamObj>}};
    for (const auto& [chain, live] : builds) {
        Spawn(Burr, {9, 0}, 1'000'000);
        SpawnTarget({3, 0});
        Equip(chain);
        ASSERT_TRUE(RunUntil([&] { return live() > 0; }));
        Run(0.1f);

        GameDriver::I().SetTimeFreeze(true);
        // A short stretch under the freeze before the first look, so that changes already under
        // way at the switch do not count as movement.
        Run(0.1f);
        const std::vector<Vector2> places = PlacesOfPooledObjects();
        Run(1.5f);
        EXPECT_EQ(PlacesOfPooledObjects(), places);
        // Equal lists could also mean an empty battlefield, so the attack must still be there.
        EXPECT_GT(live(), 0);

        UIManager::I().HideAllUIContent();
        EventHub::I().NotifyManuallyStopBattle();
        Run(0.1f);
        EXPECT_EQ(ActivePooledObjects(), 0);
        Player::SetPlayer(nullptr);
        StartUnhurt();
        EXPECT_EQ(Live<BulletObj>() + Live<AreaEffect>() + Live<BeamObj>(), 0);
    }
}

TEST_F(BattleFlow, AnAuraAndTheCameraFollowThePlayerAndANarrowWindowGetsBars)
{
    Equip({"deep_lung", "acid_sac"});
    ASSERT_TRUE(RunUntil([] { return !Room().AreaEffectDic.Empty(); }));
    PlayerController::I().OnJoyStickInput(Vector2::Right);
    Run(0.5f);
    EXPECT_GT(Player::I().x, 102);
    EXPECT_EQ(Camera2D::I().Owner().Position(), Room().PlayerObj->Position());
    EXPECT_NEAR(Room().AreaEffectDic.Values().at(0)->Owner().Position().x, Player::I().x, 0.3f);

    // 720 by 540 is 4:3. A 16:9 picture of that width is 405 high, which is 0.75 of the window and
    // leaves 0.125 as a bar above and below.
    Session().Resize({720, 540});
    Run(0.1f);
    EXPECT_NEAR(Camera2D::I().Camera().viewport.y, 0.125f, 1e-4f);
    EXPECT_NEAR(Camera2D::I().Camera().viewport.height, 0.75f, 1e-4f);
}

TEST_F(BattleFlow, OnlyTheLastBossEndsABossLevel)
{
    Win();
    UIManager::I().HideAllUIContent();
    Player::I().CurLevelID = 105;
    Player::I().BossCopy = true;
    MapSceneManager::I().EnterMapSceneAndContinueBattle(0);
    // Read again at every call, so a boss that has died and left the room is no longer listed and
    // front() names the one that remains.
    const auto bosses = [] {
        std::vector<Ref<Actor>> actors = Room().MapRoomData->Actors;
        std::erase_if(actors, [](const Ref<Actor>& actor) { return actor->Csv->monstertype != MonsterType::Boss; });
        return actors;
    };
    ASSERT_TRUE(RunUntil([&] { return bosses().size() == 2; }, 20));

    ActorManager::I().ActorDie(*bosses().front());
    EXPECT_FALSE(LevelManager::I().CurrentLevelFinished);
    ActorManager::I().ActorDie(*bosses().front());
    EXPECT_EQ(LevelManager::I().CurrentWin, true);
}

TEST_F(BattleFlow, DeathDarkensTheRoomAndClosesItWithoutTheLift)
{
    // Empty until the scene has closed, which keeps a lost run apart from one that has not ended
    // yet.
    std::optional<bool> result;
    EventHub::I().OnSceneClearEnd.Add([&](bool win) { result = win; });
    const Light2D& light = *Scene::I().Find("GlobalLight")->Get<Light2D>();
    const Ref<ActorObj> view = Room().PlayerObj;
    const int spotlight = SortingLayers::I().IndexOf("actor_single");
    const auto lit = [&] {
        return std::ranges::count(view->SRs, spotlight,
                                  [](const Ref<SpriteRenderer>& sprite) { return sprite->SortingLayer(); });
    };
    ASSERT_EQ(lit(), 0);
    ActorManager::I().ForceDie(Player::I());
    EXPECT_GT(lit(), 0);
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result, false);
    EXPECT_EQ(light.intensity, 0);

    // The next run's player is drawn among the others again, on the very view of the last one.
    UIManager::I().HideAllUIContent();
    Player::SetPlayer(nullptr);
    StartUnhurt();
    EXPECT_GT(light.intensity, 0.5f);
    // Had the pool handed out another view, the count below would say nothing about the reset.
    ASSERT_EQ(Room().PlayerObj, view);
    EXPECT_EQ(lit(), 0);
}

TEST_F(BattleFlow, AViewThatNeverReturnsIsTakenBack)
{
    const Ref<ActorObj> stuck = GroupObjectPool<ActorObj>::I().Get("burr");
    // Nothing here starts a removal for this view, so it never reports itself done and the closing
    // room has to give up waiting for it.
    MapSceneManager::I().RemoveActorCache.Add(stuck);
    const Testing::ExpectedErrors expected("did not finish its removal");
    EXPECT_ANY_THROW(Win()); // a session stops at a logged error
    EXPECT_FALSE(stuck->active);
}

TEST_F(BattleFlow, DummiesFollowTheirSettingsAndLeavingOpensTheLobby)
{
    Win();
    UIManager::I().HideAllUIContent();
    MapSceneManager::I().EnterTrainScene(Player::I());
    ASSERT_TRUE(RunUntil([] { return !GameDriver::I().TimeFreeze(); }));
    Run(1);
    const size_t all = ActorsOf(Dummy).size();
    ASSERT_GT(all, 1u);
    ActorManager::I().ActorDie(*ActorsOf(Dummy).front());
    Run(6);
    EXPECT_EQ(ActorsOf(Dummy).size(), all - 1);

    GameData::I().TrainHPOption = TrainHPOption::High;
    GameData::I().TrainFrequencyOption = TrainFrequencyOption::Low;
    // The new options take effect on this refresh, which also fills up the missing dummy.
    EventHub::I().NotifyOnRefreshPuppeg();
    ASSERT_TRUE(RunUntil([&] { return ActorsOf(Dummy).size() == all; }));
    EXPECT_EQ(ActorsOf(Dummy).back()->MaxHP, 1500);
    ActorManager::I().ActorDie(*ActorsOf(Dummy).front());
    // With the low frequency the dummy is still missing after 4.5 seconds and back within 2 more,
    // so it returns between 4.5 and 6.5 seconds after its death. The first wait is meant to time
    // out.
    EXPECT_FALSE(RunUntil([&] { return ActorsOf(Dummy).size() == all; }, 4.5f));
    EXPECT_TRUE(RunUntil([&] { return ActorsOf(Dummy).size() == all; }, 2));

    EventHub::I().NotifyBattleEndWithOutLevel();
    ASSERT_TRUE(RunUntil([] { return !MapSceneManager::CurMapScene; }));
    EXPECT_TRUE(UIManager::I().TopUI()->Is<UILobby>());

    // The reopened room can be left too, this time by dying in it.
    UIManager::I().HideAllUIContent();
    MapSceneManager::I().EnterTrainScene(Player::I());
    // The room was marked as ended when it was left, so wait until that mark is gone before the
    // player dies.
    ASSERT_TRUE(RunUntil([] { return !Room().BattleEnd; }));
    ActorManager::I().ActorDie(Player::I());
    ASSERT_TRUE(RunUntil([] { return !MapSceneManager::CurMapScene; }));
    EXPECT_TRUE(UIManager::I().TopUI()->Is<UILobby>());
    EXPECT_FALSE(Player::I().IsDead());
}

} // namespace
} // namespace Velmora

/*
 * Drives actor views through birth, movement, freezing, status effects and death, and checks what
 * they show and what returns to the pools. The fixture builds the pools and a small map scene, and
 * Show joins an actor to a pooled view. Removal reaches the view through a hub listener, and Play
 * lets time pass, so most checks come in pairs: before and after a clip should have ended.
 */
#include "actors/Room.h"
#include "actors/animation/AnimationStatesManager.h"
#include "actors/animation/AnimatorMachine.h"
#include "actors/effects/ActorEffectCtrl.h"
#include "actors/effects/ActorEffectUnit.h"
#include "actors/effects/ActorHpEffectData.h"
#include "actors/effects/ActorMagnetEffect.h"
#include "actors/effects/HpFlyEffect.h"
#include "actors/view/ActorObj.h"
#include "actors/view/OrganObj.h"
#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "data/rows/NodeRows.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "nodegraph/effects/ProjectileNode.h"
#include "shell/timing/WaitForSecondsWithFreeze.h"
#include "skills/buffs/ActorBuff.h"
#include "support/game/TableRows.h"

namespace Velmora {
namespace {

// Views from the game's own templates, bound and removed the way the map scene does it.
class ActorViewTest : public Room {
protected:
    void SetUp() override
    {
        Room::SetUp();
        m_pools = MakePools();
        hub.OnRemoveActor.Add(listener, [this](Actor& actor, const std::string& reason) {
            // Released views stay in this list and one view can be listed twice, so the active
            // flag and the actor both have to match.
            for (const Ref<ActorObj>& view : m_shown)
                if (view->active && view->Actor.Get() == &actor)
                    view->OnRemove(reason);
        });
    }

    void TearDown() override
    {
        // Effects and views go back while the pools and the room still exist. A test may have
        // released a view already, or shown it twice, so ReleaseActorObj has to accept repeated
        // calls.
        hub.NotifyOnClearBattleEffect();
        for (const Ref<ActorObj>& view : m_shown)
            view->ReleaseActorObj();
        Room::TearDown();
    }

    ActorObj& Show(Actor& actor)
    {
        ActorObj& view = Require(GroupObjectPool<ActorObj>::I().Get(actor.Csv->prefab));
        m_shown.emplace_back(view);
        // A row without animation control gets neither a controller nor a machine, and Born is not
        // called for it.
        if (actor.Csv->animationControl) {
            const std::string controller = "animations/actors/" + actor.Csv->prefab;
            view.Animator->SetController(AssetStore::I().Load<AnimatorController>(controller));
            // The machine is filed under the actor's UID, by which a test can later ask for one of
            // its states.
            AnimationStatesManager::I().CreatMachine<AnimatorMachine>(actor.UID, view.Owner());
        }
        view.SetActor(actor);
        if (actor.Csv->animationControl)
            view.Born();
        return view;
    }

    ActorObj& BornEnemy(float x = 5, float y = 0)
    {
        ActorObj& view = Show(Place(NewRow(), x, y));
        // One second is enough for the birth to finish, so tests that use this start with a living
        // enemy.
        Play(1);
        return view;
    }

    static Ref<SkillNode> NodeOfFamily(int32_t basicId)
    {
        Ref<SkillNode> node = Make<ProjectileNode>();
        // Family 40 gives row 401. The row holds the type as a bit number, so 3 would become the
        // flag 8.
        node->CsvSkillNode = CsvManager::I().GetCsvSkillNode(basicId * 10 + 1);
        node->NodeType = static_cast<EnumNodeType>(1 << node->Row().node_type);
        return node;
    }

    static int Effects() { return ObjectPool<ActorEffectCtrl>::I().countActive(); }
    static int EffectUnits() { return GroupObjectPool<ActorEffectUnit>::I().countActive(); }

private:
    static std::vector<std::shared_ptr<PoolBase>> MakePools()
    {
        const Ref<SceneObject> mapRoot = SceneObject::Create("MapRoot");
        const Ref<SceneObject> effects =
            SceneObject::Create("Effect", SceneObject::Create("DontDestoryMapSceenTrans", mapRoot));
        mapRoot->Add<MapSceneManager>();
        MapScene& scene = SceneObject::Create("Room", mapRoot)->Add<MapScene>();
        scene.NoLogicEffect = effects;
        scene.MapRoomData = Make<MapRoomData>();
        // The current scene is shared by the whole program, so it is set anew for each test.
        MapSceneManager::CurMapScene = scene;
        return {MakePool<ActorObj::Pool>(), MakePool<ActorEffectCtrlPool>(), MakePool<ActorEfectUnitPool>(),
                MakePool<HpFlyEffectObjectPool>(), MakePool<WaitForSecondsWithFreeze::Pool>()};
    }

    std::vector<std::shared_ptr<PoolBase>> m_pools;
    std::vector<Ref<ActorObj>> m_shown;
};

TEST_F(ActorViewTest, AnEnemyIsBornUntouchableAndIsReleasedAfterItsDeath)
{
    Actor& enemy = Place(NewRow(), 5, 0);
    ActorObj& view = Show(enemy);
    // During its birth the enemy is a ghost without a collider; both views of it have to agree.
    EXPECT_TRUE(enemy.IsGhost);
    EXPECT_FALSE(view.Collider->IsEnabled());

    Play(1);
    EXPECT_EQ(enemy.State, ActorState::Alive);
    EXPECT_EQ(view.Owner().LayerName(), "Actor");
    EXPECT_TRUE(view.Collider->IsEnabled());

    actors.ActorDie(enemy);
    Play(0.1f);
    // The view outlives its actor for the length of the death clip and is released after that.
    EXPECT_TRUE(view.active);
    Play(1);
    EXPECT_FALSE(view.active);
}

TEST_F(ActorViewTest, AViewReleasedInMidBirthDropsItsCallback)
{
    // The callback fails the test if it runs at all. The check below makes sure that it was
    // dropped and is not still waiting.
    const Ref<Actor> enemy = ActorFactory::I().CreateActorAndAdd(NewRow().tid, 0, 0, {}, [](Actor&) { FAIL(); });
    Show(*enemy).ReleaseActorObj();
    EXPECT_TRUE(actors.ActorAddDoneActionDic.Empty());
}

TEST_F(ActorViewTest, ViewsAreSortedByHeightAroundThePlayer)
{
    const ActorObj& above = BornEnemy(5, 0.25f);
    const ActorObj& level = BornEnemy(5, 0);
    // The view that stands higher gets the lower number and so is drawn behind the other.
    EXPECT_EQ(above.GetActorSortLayer(), 4975);
    EXPECT_EQ(level.GetActorSortLayer(), 5100);

    // This is 2 to the power of 31, one more than an int32_t can hold, so the order has to stay
    // large and positive when the height is turned into a whole number.
    player->y = 2147483648.0f;
    Play(Frame);
    EXPECT_GT(level.GetActorSortLayer(), 5100);
}

TEST_F(ActorViewTest, StatusEffectsScatterOverTheSpriteLessItsInsets)
{
    const Ref<Sprite> body = Make<Sprite>(Make<Texture>(Bitmap(100, 80)), PixelRect{0, 0, 100, 80});
    // At this scale the sprite measures 1 by 0.8 units around its centre. With "2&3&4&5" the left
    // edge moves from -0.5 to -0.46, the right to 0.45, the bottom from -0.4 to -0.37 and the top
    // to 0.38.
    body->pixelsPerUnit = 100;
    // Top, bottom, left and right; anything but four insets covers the whole sprite.
    for (const auto& [insets, min, max] : {std::tuple{"2&3&4&5", Vector2{-0.46f, -0.37f}, Vector2{0.45f, 0.38f}},
                                           {"", Vector2{-0.5f, -0.4f}, Vector2{0.5f, 0.4f}},
                                           {"2&3&4", Vector2{-0.5f, -0.4f}, Vector2{0.5f, 0.4f}}}) {
        CsvActor& row = NewRow();
        row.rect = insets;
        Actor& enemy = Place(row, 5, 0);
        ActorObj& view = Show(enemy);
        view.ActorRender()->sprite = body;
        view.ActorRender()->Owner().SetLocalScale(1);
        // Show has already set the actor with the template's own sprite, so it is set once more to
        // measure the new one.
        view.SetActor(enemy);
        EXPECT_NEAR(view.RectEffect.XMin(), min.x, 1e-6f) << insets;
        EXPECT_NEAR(view.RectEffect.YMin(), min.y, 1e-6f) << insets;
        EXPECT_NEAR(view.RectEffect.XMax(), max.x, 1e-6f) << insets;
        EXPECT_NEAR(view.RectEffect.YMax(), max.y, 1e-6f) << insets;
    }
}

TEST_F(ActorViewTest, AFrozenEnemyThawsAlsoAfterAMenuAndLeavesNoIceOnItsView)
{
    ActorObj& view = BornEnemy();
    const ActorObj& other = BornEnemy();
    hub.NotifyOnActorFreeze(*view.Actor, true);
    // Freezes are not counted: after two of them, a single thaw below has to be enough.
    hub.NotifyOnActorFreeze(*view.Actor, true);
    GameDriver::I().SetTimeFreeze(true);
    // The end of the menu must not start the frozen enemy again, while the other enemy has to run
    // at full speed.
    GameDriver::I().SetTimeFreeze(false);
    EXPECT_EQ(view.Animator->speed, 0);
    EXPECT_TRUE(view.ActorRender()->material);
    EXPECT_EQ(other.Animator->speed, 1);

    hub.NotifyOnActorFreeze(*view.Actor, false);
    EXPECT_EQ(view.Animator->speed, 1);

    hub.NotifyOnActorFreeze(*view.Actor, true);
    view.ReleaseActorObj();
    // The view goes back to its pool while frozen, and the ice would otherwise show on the next
    // actor that uses it.
    EXPECT_FALSE(view.ActorRender()->material);
}

TEST_F(ActorViewTest, ThePlayersDeathPlaysThroughAFreezeWithItsOrgans)
{
    ActorObj& view = Show(*player);
    view.Organs.OnAddOrganEffect(*player, {NodeOfFamily(40)});
    std::vector<bool> results;
    hub.OnBattleResult.Add(listener, [&](bool win, bool) { results.push_back(win); });

    // Time stays frozen for the rest of the test, so the death has to play without the normal
    // clock.
    GameDriver::I().SetTimeFreeze(true);
    view.OnRemove("die");
    Play(1);
    EXPECT_TRUE(view.Organs.OrganObjs.empty());
    Play(1);
    // One entry in the list means that the result was raised once, as a loss.
    EXPECT_EQ(results, std::vector{false});
    EXPECT_FALSE(view.active);
}

TEST_F(ActorViewTest, OrgansHangOneToAPartAndTurnWithTheWalkingPlayer)
{
    ActorObj& view = Show(*player);
    const Ref<SkillNode> later = NodeOfFamily(41);
    view.Organs.OnAddOrganEffect(*player, {NodeOfFamily(40)});
    view.Organs.OnAddOrganEffect(*player, {later});
    // Both families sit on the same part of the body, so the later organ takes the place of the
    // earlier one.
    ASSERT_EQ(view.Organs.OrganObjs.size(), 1U);
    const OrganObj& organ = *view.Organs.OrganObjs[0];
    EXPECT_EQ(organ.SkillNode.Get(), later.Get());
    EXPECT_GT(organ.Owner().Position().x, view.Position().x);

    for (int step = 0; step < 10; ++step) {
        view.Move({view.Position() + Vector2::Right}, {}, {});
        Play(Frame);
    }
    // Ten steps are asked for, but nine frames of travel are expected.
    EXPECT_NEAR(player->x, 9 * Frame * player->SpeedBase, 0.01f);
    EXPECT_TRUE(view.ActorRender()->flipX);
    // The organ began on the right of the body; the flip has to carry it over to the left.
    EXPECT_LT(organ.Owner().Position().x, view.Position().x);

    view.Organs.OnRemoveOrganEffect(*player, {later});
    // The organ that was replaced does not come back when its successor is removed.
    EXPECT_TRUE(view.Organs.OrganObjs.empty());
}

TEST_F(ActorViewTest, OrgansThatStayKeepTheLayerOfTheWayTheBodyFaces)
{
    constexpr int32_t Claw = 56;
    // The shipped claw is drawn alike from every side.
    CsvSkillNodeEffect& look = EditRow(CsvManager::I().CsvSkillNodeEffectDic, Claw);
    // With equal layers the checks below would pass whichever one was used, so the two are set 3
    // apart.
    look.layer_back = look.layer_front + 3;

    ActorObj& view = Show(*player);
    const Ref<SkillNode> tentacle = NodeOfFamily(40);
    view.Organs.OnAddOrganEffect(*player, {tentacle, NodeOfFamily(Claw)});
    ASSERT_EQ(view.Organs.OrganObjs.size(), 2U);
    // This refers to the renderer and not to a place in the list, so it still names the claw after
    // the tentacle is removed and the list shrinks.
    const SpriteRenderer& claw = Require(view.Organs.OrganObjs[1]->Owner().GetInChildren<SpriteRenderer>());
    EntityState& walk = Require(AnimationStatesManager::I().GetState(player->UID, AnimationStateName::Move));
    walk.SetDirection(AnimationDirection::Front);
    hub.NotifyPlayActorStateAni(player->UID, walk);
    EXPECT_EQ(claw.sortingOrder, ActorObj::PlayerSortingOrder + look.layer_back);

    view.Organs.OnRemoveOrganEffect(*player, {tentacle});
    EXPECT_EQ(view.Organs.OrganObjs.size(), 1U);
    // Removing one organ must not put the others back to the layer of another direction.
    EXPECT_EQ(claw.sortingOrder, ActorObj::PlayerSortingOrder + look.layer_back);
}

TEST_F(ActorViewTest, EveryBuffsEffectComesAndGoesWithIt)
{
    const ActorObj& view = BornEnemy();
    // Each buff row is tried in turn on the same enemy, so an effect left behind by one would
    // spoil the counts of the next.
    for (const auto& [id, row] : CsvManager::I().GetCsvActorBuffs()) {
        const Ref<ActorBuff> buff = Make<ActorBuff>(*view.Actor);
        buff->CsvActorBuff = row;
        buff->Attach = true;
        hub.OnAddActorBuff(*buff);
        // The same buff is announced twice on purpose; the count of 1 below shows that it does not
        // get a second effect.
        hub.OnAddActorBuff(*buff);
        Play(1);
        hub.NotifyOnSkillBuffOutburst(*buff);
        Play(2);
        // Three seconds and an outburst have passed, yet the effect stays for as long as the buff
        // does.
        EXPECT_EQ(Effects(), 1) << row->buff_effect;
        EXPECT_GT(EffectUnits(), 0) << row->buff_effect;

        hub.NotifyOnRemoveActorBuff(*buff);
        EXPECT_EQ(Effects() + EffectUnits(), 0) << row->buff_effect;
    }
}

TEST_F(ActorViewTest, ANamedEffectWaitsOutAMenuAndThenEndsByItself)
{
    hub.NotifyOnAddActorEffect(*BornEnemy().Actor, "regenhp", false);
    GameDriver::I().SetTimeFreeze(true);
    Play(3);
    // Three seconds do not end the effect while time is frozen, but the same three seconds do once
    // it runs again.
    EXPECT_EQ(Effects(), 1);
    GameDriver::I().SetTimeFreeze(false);
    Play(3);
    EXPECT_EQ(Effects() + EffectUnits(), 0);
}

TEST_F(ActorViewTest, AnExplosionStaysWhereItsEnemyDiedWhenTheViewIsReused)
{
    CsvActor& row = NewRow();
    // Without animation control there is no death clip to wait for, so the view is free again at
    // once and the next Show gets the same one.
    row.animationControl = false;
    ActorObj& view = Show(Place(row, 5, 0));
    Ref<ActorEffectCtrl> explosion;
    hub.OnRemoveActorBuffObj.Add(listener, [&](ActorEffectCtrl& ctrl) { explosion = ctrl; });

    actors.ActorDie(*view.Actor);
    EXPECT_EQ(&Show(Place(row, -5, 0)), &view);
    Play(1);
    // The view now stands at -5 for the second enemy; an explosion still tied to it would have
    // moved along.
    EXPECT_EQ(explosion->Owner().Position().x, 5);
}

TEST_F(ActorViewTest, APickupFliesOnlyOnceStartedAndTouchesThePlayerBeforeItGoes)
{
    ActorObj& follower = Show(*player);
    CsvActor& row = NewRow();
    row.type = ActorType::Item;
    row.prefab = "cell_1";
    ActorObj& first = Show(Place(row, 9, 0));
    auto& magnet = first.Owner().GetOrAdd<ActorMagnetEffect>();
    magnet.SetMagnet(first, follower);
    magnet.StartMove();
    // The flight is cut short here, so the reused view comes back with a magnet that had been
    // moving.
    Play(0.1f);
    actors.RemoveActor(*first.Actor, "noani");

    ActorObj& second = Show(Place(row, 0.4f, 0));
    // With the collider off, a touch can come from the magnet alone.
    second.Collider->SetEnabled(false);
    ASSERT_EQ(&second, &first);
    magnet.SetMagnet(second, follower);
    Play(0.1f);
    // The pickup lies just 0.4 from the player, so a flight left over from the first use would
    // have ended in its removal by now.
    EXPECT_FALSE(second.Actor->IsDead());

    int touches = 0;
    hub.OnActorColliderEnter.Add(listener, [&](Actor&, Actor* by) { touches += by == player.Get(); });
    magnet.StartMove();
    Play(Frame);
    // One touch is counted although the pickup is removed in the same frame, so the touch has to
    // be raised before the removal.
    EXPECT_EQ(touches, 1);
    EXPECT_TRUE(second.Actor->IsDead());
}

TEST_F(ActorViewTest, ADamageNumberSaturatesAndReturnsWhenItsClipIsOver)
{
    // Thirty huge hits of one kind and a small one of the other: only the first sum stops at the largest int.
    for (const bool crit : {false, true}) {
        ActorHpEffectData sums;
        // Thirty hits make 3,000,000,000. The limit of 2,147,483,647 is passed at the 22nd hit,
        // and the sum must stay there for the other eight instead of wrapping.
        for (int hit = 0; hit < 30; ++hit)
            sums.Add(100'000'000, crit);
        sums.Add(12, !crit);
        EXPECT_EQ(crit ? sums.DelayCirtHpSum() : sums.DelayNormalHpSum(), IntMax) << crit;
        EXPECT_EQ(crit ? sums.DelayNormalHpSum() : sums.DelayCirtHpSum(), 12) << crit;
    }

    HpFlyEffect& number = *ObjectPool<HpFlyEffect>::I().Get();
    number.SetValue(12, true);
    Play(0.3f);
    // The number is still flying after 0.3 seconds and has gone back to its pool after 1.3.
    EXPECT_TRUE(number.actived);
    Play(1);
    EXPECT_FALSE(number.actived);
}

} // namespace
} // namespace Velmora

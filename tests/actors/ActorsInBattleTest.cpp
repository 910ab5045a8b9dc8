// Actors and their views in the real game, where the room, the physics and the navigation take part.

#include "actors/ActorExt.h"
#include "actors/ActorManager.h"
#include "actors/effects/ActorEffectCtrl.h"
#include "actors/effects/ActorEffectUnit.h"
#include "actors/effects/HpFlyEffect.h"
#include "actors/view/ActorObj.h"
#include "actors/view/OrganObj.h"
#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/WorldText.h"
#include "nodegraph/SkillNodeEx.h"
#include "nodegraph/SkillNodeManager.h"
#include "progress/Player.h"
#include "shell/EventHub.h"
#include "shell/GameDriver.h"
#include "shell/input/PlayerController.h"
#include "skills/buffs/ActorBuff.h"
#include "skills/damage/DamageCalc.h"
#include "skills/damage/DamageCalcResult.h"
#include "support/game/DamageResults.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

namespace Velmora {
namespace {

using testing::UnorderedElementsAre;

// Offsets passed to the spawning helpers count from the player: a unit born at {-8, 0} is expected
// near the player's x minus 8. The constructor starts the battle, so it is already running when a
// test body begins.
class ActorsInBattle : public GameTest {
protected:
    static constexpr int32_t Burr = 2001, Skulk = 2012, Cell = 1040;
    static constexpr int32_t FreezeBuffID = 79;

    // The player starts unarmed.
    ActorsInBattle()
    {
        StartQuietBattle();
        Equip({"steady_spine"});
    }

    // Meant for actors that must have a view. Tests that expect none call ActorExt::GetActorObj
    // themselves and compare its result with nullptr.
    static ActorObj& ViewOf(Actor& actor) { return Require(ActorExt::GetActorObj(actor)); }

    // Returns once the actor has its map, for which it waits up to three seconds. A timeout is
    // only recorded and the test goes on, because gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    Actor& Born(int32_t id, Vector2 offset)
    {
        Actor& actor = Spawn(id, offset, 1'000'000);
        EXPECT_TRUE(RunUntil([&] { return actor.Map() != nullptr; }, 3));
        return actor;
    }

    // Reads the text from the WorldText below each flying number. Callers should compare the
    // result without regard to order.
    static std::vector<std::string> Numbers()
    {
        std::vector<std::string> texts;
        for (const Ref<HpFlyEffect>& number : MapScene::NotDestoryTran()->GetAllInChildren<HpFlyEffect>())
            texts.push_back(number->Owner().GetInChildren<WorldText>()->text);
        return texts;
    }
};

TEST_F(ActorsInBattle, APackBornOnOneSpotChasesFacingItsWayAndSpreadsOut)
{
    std::vector<Ref<Actor>> pack;
    for (int i = 0; i < 8; ++i)
        pack.emplace_back(Spawn(Burr, {-14, 0}));
    // Read straight after spawning, before any time has run.
    EXPECT_TRUE(pack[0]->IsGhost);
    Run(3);

    for (const Ref<Actor>& one : pack) {
        // The pack starts 14 units to the left of the player, who stands still, so a distance
        // below 10 means that each unit has covered more than 4 units.
        EXPECT_LT(Distance(one->Position(), Player::I().Position()), 10);
        EXPECT_TRUE(ViewOf(*one).ActorRender()->flipX);
        // A unit is at distance 0 from itself, so the first half of the condition leaves that pair
        // out.
        for (const Ref<Actor>& other : pack)
            EXPECT_TRUE(one == other || Distance(one->Position(), other->Position()) > 0.6f);
    }
}

TEST_F(ActorsInBattle, TheRoomGivesAViewForItsActorOnlyWhileItListsIt)
{
    const Ref<Actor> first = Born(Burr, {9, 0});
    // Kept as a plain address, because it is compared after the view has been released and handed
    // out again.
    const ActorObj* firstView = &ViewOf(*first);
    EXPECT_EQ(firstView->Actor, first);
    ActorManager::I().RemoveActor(*first, "noani");
    // The reference in first keeps the actor itself alive, so this asks about a living actor that
    // the room no longer lists.
    EXPECT_EQ(ActorExt::GetActorObj(*first), nullptr);

    // The pool hands the released view to the next enemy of the kind.
    const Ref<Actor> second = Born(Burr, {9, 0});
    EXPECT_EQ(&ViewOf(*second), firstView);
    EXPECT_EQ(ViewOf(*second).Actor, second);
    // The view is in use again, but for the second actor. Looking it up through the first one must
    // not lead to it.
    EXPECT_EQ(ActorExt::GetActorObj(*first), nullptr);
}

// The player stands in the room that it left as well as in the current one, and a room that goes is followed by others.
TEST_F(ActorsInBattle, EachRoomGivesTheViewThatItListsForAnActorThatTwoRoomsList)
{
    const Ref<Actor> one = Born(Burr, {-8, 0});
    const Ref<Actor> other = Born(Burr, {8, 0});
    MapScene& current = *MapSceneManager::CurMapScene;
    ActorObj& own = ViewOf(*one);
    // The other unit's view serves as a second view that can be told apart from the first, so each
    // lookup shows which room's listing answered.
    ActorObj& stranger = ViewOf(*other);
    const Ref<SceneObject> leftHolder = SceneObject::Create("Left");
    MapScene& left = leftHolder->Add<MapScene>();

    left.AddToActorDic(*one, stranger); // the later listing
    EXPECT_EQ(left.GetActorObj(*one), &stranger);
    EXPECT_EQ(current.GetActorObj(*one), &own);
    current.RemoveFromActorDic(*one); // not the later one: the left room still lists it
    EXPECT_EQ(current.GetActorObj(*one), nullptr);
    EXPECT_EQ(left.GetActorObj(*one), &stranger);

    // Listing the actor again makes the current room's entry the later one, which turns the roles
    // of the two rooms round for the next removal.
    current.AddToActorDic(*one, own);
    left.RemoveFromActorDic(*one); // listed later by the current room, which keeps it
    EXPECT_EQ(left.GetActorObj(*one), nullptr);
    EXPECT_EQ(current.GetActorObj(*one), &own);

    // The left room is destroyed while it holds the later listing. The release queue is drained
    // before the next room is created, so that room must start without the old entry and the
    // current room must still find its own.
    left.AddToActorDic(*one, stranger);
    leftHolder->DestroyNow();
    Object::DrainReleaseQueue();
    const Ref<SceneObject> nextHolder = SceneObject::Create("Next");
    EXPECT_EQ(nextHolder->Add<MapScene>().GetActorObj(*one), nullptr);
    EXPECT_EQ(current.GetActorObj(*one), &own);
    nextHolder->DestroyNow();
    Run(0.5f);
    // The view must still follow its actor after all the changes: it began 8 units to the left,
    // and half a second of chasing has to bring it closer.
    EXPECT_GT(own.Position().x, Player::I().x - 8);
}

TEST_F(ActorsInBattle, ACowardFleesAndAPushBackMovesAnEnemyWhichThenWalksOn)
{
    const Ref<Actor> coward = Born(Skulk, {2, 0});
    const Ref<Actor> chaser = Born(Burr, {-8, 0});
    // The push aims 2 units further from the player, from -8 to -10. After 0.9 seconds the view
    // must stand there, give or take 0.3, and one second later the unit must have walked back past
    // its birthplace.
    EventHub::I().NotifyOnRepel(*chaser, chaser->Position() + Vector2{-2, 0});
    Run(0.9f);
    EXPECT_NEAR(ViewOf(*chaser).Position().x, Player::I().x - 10, 0.3f);
    Run(1);
    EXPECT_GT(chaser->x, Player::I().x - 8);
    // Born 2 units away, the coward has to stop near its escape range and not run on without end.
    EXPECT_NEAR(ActorExt::Distance(*coward, Player::I()), coward->EscapeRange, 0.5f);
}

TEST_F(ActorsInBattle, HitsFlashAnEnemyAndMergeIntoTwoNumbers)
{
    Actor& enemy = SpawnTarget({5, 0});
    // The two hits announced with false add up, 10 + 7 = 17, although 0.05 seconds lie between
    // them. The hit of 12, announced with true, keeps a number of its own.
    AnnounceDamage(enemy, 10, false);
    AnnounceDamage(enemy, 12, true);
    Run(0.05f);
    EXPECT_GT(ViewOf(enemy).ActorRender()->flash, 0.5f);
    AnnounceDamage(enemy, 7, false);
    Run(0.15f);
    EXPECT_THAT(Numbers(), UnorderedElementsAre("17", "12"));
    Run(1.5f);
    EXPECT_TRUE(Numbers().empty());
    EXPECT_EQ(ViewOf(enemy).ActorRender()->flash, 0);
}

TEST_F(ActorsInBattle, AFrozenEnemyStandsInACrowdAndWalksOnAfterItsThaw)
{
    const Ref<Actor> enemy = Born(Burr, {9, 0});
    const ActorObj& view = ViewOf(*enemy);
    const Ref<Material> plain = view.ActorRender()->material;
    SkillNodeEx::CreateAndAddBuff(Grow("frost_belly"), FreezeBuffID, *enemy, &Player::I(), 2, 1, 1);
    // The crowd is born 2 units behind the frozen unit as seen from the player, so its way leads
    // through that unit and would push it along if it could be moved.
    for (int i = 0; i < 4; ++i)
        Spawn(Burr, {11, 0});
    Run(0.3f);
    const Vector2 place = view.Position();
    // The freeze of the whole game starts and ends within the unit's own freeze. Its end must not
    // wake the unit, whose animator still has speed 0 below.
    GameDriver::I().SetTimeFreeze(true);
    Run(0.2f);
    GameDriver::I().SetTimeFreeze(false);
    Run(1.5f);
    EXPECT_LT(Distance(view.Position(), place), 0.01f);
    EXPECT_NE(view.ActorRender()->material, plain);
    EXPECT_EQ(view.Animator->speed, 0);
    EXPECT_GT(ObjectPool<ActorEffectUnit>::I().countActive(), 0);

    Run(0.8f);
    // With the buff over, 0.8 seconds must be enough to walk more than one unit, and the material,
    // the animator speed and the pooled effects must be back as they were.
    EXPECT_LT(view.Position().x, place.x - 1);
    EXPECT_EQ(view.ActorRender()->material, plain);
    EXPECT_EQ(view.Animator->speed, 1);
    EXPECT_EQ(ObjectPool<ActorEffectCtrl>::I().countActive(), 0);
}

TEST_F(ActorsInBattle, ALiveEnemyHurtsByTouchAndACorpseDoesNot)
{
    Player& player = Player::I();
    player.GodMode = false;
    // Both pools are added up, so it does not matter which of them takes the damage.
    const int32_t health = player.HP + player.Shell;
    // The corpse lies 1.4 units to the right, and the player then walks right for 0.2 seconds to
    // come up against it.
    ActorManager::I().ActorDie(SpawnTarget({1.4f, 0}));
    PlayerController::I().OnJoyStickInput(Vector2::Right);
    Run(0.2f);
    PlayerController::I().OnCustomJoystickStop();
    Run(1);
    EXPECT_EQ(player.HP + player.Shell, health);

    // It gets the corpse's view. The second bite comes when the player's phasing is over.
    Born(Burr, {2, 0});
    EXPECT_TRUE(RunUntil([&] { return player.HP + player.Shell == health - 2; }, 3));
}

TEST_F(ActorsInBattle, OnlyAPickupInRangeFliesToThePlayer)
{
    // The two distances lie on either side of the pickup range: 2.3 is taken, 2.7 is not. The
    // references keep both actors readable after one has been collected.
    const Ref<Actor> near = Spawn(Cell, {2.3f, 0});
    const Ref<Actor> far = Spawn(Cell, {0, 2.7f});
    int rewards = 0;
    EventHub::I().OnPickUpCell.Add([&](Actor&) { ++rewards; });
    Run(1.2f);
    EXPECT_TRUE(near->IsDead());
    EXPECT_FALSE(far->IsDead());
    EXPECT_EQ(rewards, 1);
}

TEST_F(ActorsInBattle, ASummonOrganWalksAfterThePlayerAndGoesWithItsNode)
{
    const ActorObj& view = ViewOf(Player::I());
    Equip({"calm_heart", "pup"});
    EventHub::I().NotifyOnAddOrganEffect(Player::I());
    ASSERT_EQ(view.Organs.OrganObjs.size(), 1u);
    // A weak reference does not keep the organ alive, so the last check can see that it is gone
    // once its node is no longer equipped.
    const Weak<OrganObj> organ = view.Organs.OrganObjs[0];
    PlayerController::I().OnJoyStickInput(Vector2::Up);
    Run(1);
    PlayerController::I().OnCustomJoystickStop();
    Run(0.5f);
    EXPECT_LE(Distance(organ->Owner().Position(), view.Position()), OrganObj::MaxRange);

    Equip({"steady_spine"});
    EventHub::I().NotifyOnAddOrganEffect(Player::I());
    Run(0.1f);
    EXPECT_FALSE(organ);
}

TEST_F(ActorsInBattle, AFreedBodyPartGoesToAnotherOrganOfItsKind)
{
    Player& player = Player::I();
    // A reference to the live list, so it shows the outcome of each later NotifyOnAddOrganEffect
    // without being fetched again.
    const auto& worn = ViewOf(player).Organs.OrganObjs;
    SkillNode& first = Equip({"steady_spine", "claw"});
    SkillNode& second = Chain(first, {"touch_nerve", "jaw"});
    EventHub::I().NotifyOnAddOrganEffect(player);
    // Claw and jaw compete for one body part, so two nodes give one organ, and the later node in
    // the chain gets it. Disconnecting that node lets the claw have the part.
    ASSERT_EQ(worn.size(), 1u);
    EXPECT_EQ(worn[0]->SkillNode, &second);

    SkillNodeManager::I().DisconnectSkillNode(player, second, false);
    EventHub::I().NotifyOnAddOrganEffect(player);
    ASSERT_EQ(worn.size(), 1u);
    EXPECT_EQ(worn[0]->SkillNode, &first);
}

TEST_F(ActorsInBattle, MinionsWalkToTheEnemyWhereABombGoesOff)
{
    const Actor& enemy = SpawnTarget({6, 0});
    for (const std::string_view family : {"stink_bug", "burrower", "punch_bag", "bomb_tick"}) {
        Ref<Actor> minion;
        // Catches the actor that the equipped family brings into the room. The listener writes to
        // a variable of this loop round, so it is removed before the round ends, which also keeps
        // later arrivals from replacing the minion.
        const EventToken token = EventHub::I().OnAddActor.Add([&](Actor& actor) { minion = actor; });
        Equip({"steady_spine", family});
        ASSERT_TRUE(RunUntil([&] { return minion.Get() != nullptr; }, 3)) << family;
        EventHub::I().OnAddActor.Remove(token);
        EXPECT_TRUE(RunUntil([&] { return Distance(minion->Position(), enemy.Position()) <= 2; }, 3)) << family;
        Run(0.1f);
        // Each minion has to come within 2 units of the enemy, but only the bomb tick dies on
        // getting there.
        EXPECT_EQ(minion->IsDead(), family == "bomb_tick");
    }
}

TEST_F(ActorsInBattle, ThePlayersDeathPlaysThroughToTheResultAndLeavesNoEffectWaiting)
{
    // Empty until the result is announced, so a battle that never reports one fails the comparison
    // with false just as a victory does.
    std::optional<bool> won;
    EventHub::I().OnBattleResult.Add([&](bool win, bool) { won = win; });
    // Healing directly before the death means that whatever effects either call starts must be
    // back in the pool by the end.
    ActorManager::I().ActorAddHP(Player::I(), 1);
    ActorManager::I().ActorDie(Player::I());
    ASSERT_TRUE(RunUntil([] { return !MapSceneManager::CurMapScene; }, 6));
    EXPECT_EQ(won, false);
    Session().Await("UIGameResult", 1);
    EXPECT_EQ(ObjectPool<ActorEffectCtrl>::I().countActive(), 0);
}

} // namespace
} // namespace Velmora

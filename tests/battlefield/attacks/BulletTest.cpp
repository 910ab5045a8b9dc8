/*
 * Fires bullets from organ nodes on the firing range and checks whom they hit, how they move and
 * what stays live in the pools. A test places its targets, prepares a node with Gun, may edit the
 * bullet's row, then calls Fire and lets time pass with Play. Handlers on the event hub collect
 * the bullets added and the actors hit, in order of time. Gun has to come before Fire and Row, as
 * both work on the node it stored.
 */
#include "battlefield/attacks/FiringRange.h"
#include "battlefield/bullets/ProjectileHitActorDataWrap.h"
#include "data/rows/ProjectileRows.h"
#include "engine/physics/BoxCollider.h"
#include "nodegraph/effects/ProjectileNode.h"
#include "support/game/TableRows.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

class Bullets : public FiringRange {
protected:
    void SetUp() override
    {
        // The base creates the scene, which the two handlers below are registered with.
        FiringRange::SetUp();
        hub.OnBulletAdd.Add(scene, [this](BulletObj& bullet) { fired.push_back(&bullet); });
        hub.OnBulletHitActor.Add(scene, [this](ProjectileHitActorDataWrap& hit) { hits.push_back(hit.target); });
    }

    // That organ, firing one bullet at the nearest enemy: 10 units a second for 3 seconds.
    ProjectileNode& Gun(std::string_view slug)
    {
        gun = Organ<ProjectileNode>(slug);
        EditRow(CsvManager::I().CsvSkillNodesDic, gun->Row().id).attacklogic = AutoAttackDirLogic::Nearthest;
        // Node speeds are in hundredths of a unit, so 1000 flies at 10 units a second.
        gun->bulletSpeed = 1000;
        gun->duration = 3;
        gun->BulletCount = 1;
        // Piercing and chaining start at zero, so that a test turns on just the one it is about.
        gun->PenetrateCount = gun->ChainCount = 0;
        gun->MaxBulletCount = 100;
        return *gun;
    }

    // The row of its bullets, for the test to change.
    CsvProjectile& Row() const
    {
        CsvManager& tables = CsvManager::I();
        // The row is found through the node's emitter. It belongs to the table, not to one bullet,
        // so a test changes it before it fires.
        return EditRow(tables.CsvProjectileDic, tables.GetCsvEmitter(gun->EmitterID)->projectile_default);
    }

    void Fire() { gun->Effect(player); }
    // Measured from the middle of the room, not from the player, which matters once a test moves
    // the player. An index that was never fired throws.
    Vector2 Place(size_t bullet) const { return fired.at(bullet)->Owner().Position() - Middle; }

    Ref<ProjectileNode> gun;
    // These point to pooled bullets. After a bullet has ended, its entry may show a later bullet
    // that reuses the same object.
    std::vector<BulletObj*> fired;
    std::vector<Actor*> hits;
};

TEST_F(Bullets, OnePiercesThenChainsThenEnds)
{
    Actor* line[] = {&Target(3, 0), &Target(9, 0), &Target(9, 4), &Target(13, 5), &Target(16, 5)};
    Gun("spitter").PenetrateCount = 1;
    gun->ChainCount = 2;
    Fire();
    Play(2);
    // One pierce carries the bullet from the first target to the second, two chains take it to the
    // third and fourth, and the fifth stays unhit. The path is about 17 units, or 1.7 of the 2
    // seconds played.
    EXPECT_THAT(hits, ElementsAre(line[0], line[1], line[2], line[3]));
    // Live counts are never negative, so a sum of zero means that each pool has everything back.
    EXPECT_EQ(
        Live<BulletObj>() + Live<BulletAniEffectControl>() + Live<ProjectileNodeObj>() + Live<ProjectileDataWrap>(), 0);
}

TEST_F(Bullets, AChainJumpsFromWhereTheHitWasThoughTheViewIsGoneByThen)
{
    Actor& first = Target(3, 0);
    Actor& second = Target(6, 0);
    // The hit kills, and the pool hands the freed view at once to an actor far away.
    hub.OnBulletHitActor.Add(scene, [&](ProjectileHitActorDataWrap& hit) {
        // A jump measured from this view would find the second target 66 units away instead of 3
        // from the hit.
        if (hit.target == &first)
            ViewOf(first).SetPosition(Middle + Vector2{-60, 0});
    });
    Gun("spitter").ChainCount = 1;
    Fire();
    Play(2);
    EXPECT_THAT(hits, ElementsAre(&first, &second));
}

TEST_F(Bullets, AVolleyHitsAnActorOnceAndKeepsToItsNodesCap)
{
    Actor& target = Target(1.5f, 0);
    Gun("barbed_tentacle").BulletCount = 5;
    gun->MaxBulletCount = 3;
    Fire();
    Play(0.5f);
    EXPECT_EQ(fired.size(), 3U);
    EXPECT_THAT(hits, ElementsAre(&target));
}

// A bullet that ends takes only itself off its node's count, wherever it stands among the others.
TEST_F(Bullets, ANodeCountsJustTheBulletsInFlightInWhateverOrderTheyEnd)
{
    // At 20 units the target is out of reach in the 0.2 seconds played, so no bullet ends before
    // the loop ends it.
    Target(20, 0);
    Gun("barbed_tentacle").BulletCount = 5;
    Fire();
    Play(0.2f);
    ASSERT_EQ(fired.size(), 5U);
    int32_t flying = 5;
    // This order takes bullets from the middle, the front and the back of the volley.
    for (BulletObj* ending : {fired[1], fired[0], fired[4], fired[2], fired[3]}) {
        ending->End();
        --flying;
        // Trying a cap on both sides pins the count down: with 4 left in flight, a cap of 4 must
        // refuse another bullet and a cap of 5 must admit it.
        gun->MaxBulletCount = flying;
        EXPECT_FALSE(scene->CanAddBulletByFrameCount(gun.Get()));
        gun->MaxBulletCount = flying + 1;
        EXPECT_TRUE(scene->CanAddBulletByFrameCount(gun.Get()));
    }
}

TEST_F(Bullets, AFreezeHoldsThem)
{
    Target(20, 0);
    Gun("spitter");
    Fire();
    Play(0.2f);
    const Vector2 before = Place(0);
    EXPECT_GT(before.x, 2);
    GameDriver::I().SetTimeFreeze(true);
    // Longer than the 3 seconds a bullet lives, so one whose lifetime ran on during the freeze
    // would be gone.
    Play(4);
    EXPECT_EQ(Place(0), before);
    EXPECT_EQ(Live<BulletObj>(), 1);
}

TEST_F(Bullets, TheSeekersOfAVolleyShareOutTheTargets)
{
    Actor* targets[] = {&Target(6, 0), &Target(-7, 3)};
    Gun("seeker").BulletCount = 2;
    Fire();
    Play(2);
    // The hits come in order of distance, 6 units before about 7.6. Seekers that both chose the
    // nearest enemy would leave the second one out.
    EXPECT_THAT(hits, ElementsAre(targets[0], targets[1]));
}

TEST_F(Bullets, ABoomerangFliesOutHoversAndHitsAgainOnItsWayBack)
{
    Actor& target = Target(5, 0);
    // The bullet has to outlive its first hit to meet the same target again on its return.
    Gun("boomerang_tentacle").PenetrateCount = -1;
    Fire();
    Play(1.2f);
    const Vector2 far = Place(0);
    // Both positions are taken within the hover, so they must be exactly equal.
    Play(0.6f);
    EXPECT_EQ(Place(0), far);
    Play(1.4f);
    EXPECT_THAT(hits, ElementsAre(&target, &target));
    EXPECT_EQ(Live<BulletObj>(), 0);
}

TEST_F(Bullets, ACirclingOneKeepsItsDistanceFromAMovingOwner)
{
    Gun("halo_tentacle");
    Fire();
    // The player still stands in the middle here, so this length is the bullet's distance from its
    // owner.
    const float radius = Place(0).Length();
    ViewOf(*player).SetPosition(Middle + Vector2{7, 0});
    Play(0.5f);
    EXPECT_NEAR(Distance(Place(0), {7, 0}), radius, 0.01f);
}

TEST_F(Bullets, NoSpeedOrRadiusNeverGivesAPositionThatIsNoNumber)
{
    Gun("halo_tentacle");
    Fire(); // leaves a radius in the pooled shot record
    Play(0.1f);
    Gun("spitter").bulletSpeed = 0;
    for (const BulletMoveType move : {BulletMoveType::Spiral, BulletMoveType::CircleFollowOwner}) {
        Row().move = move;
        Fire();
        Play(0.2f);
        // Comparing with NaN yields false, so this fails for a position that is no number as well
        // as for one that strayed.
        EXPECT_LT(Place(fired.size() - 1).Length(), 0.5f);
    }
}

TEST_F(Bullets, AWallEndsOrTurnsThemAsTheirRowSays)
{
    Target(20, 0);
    const Ref<SceneObject> wall = SceneObject::Create("Wall");
    wall->SetLayer("Map");
    wall->SetPosition(Middle + Vector2{4, 0});
    wall->Add<BoxCollider>();
    Gun("spitter");

    using enum BulletHitType_NotUnit;
    // Each number is the x part of the bullet's direction 0.6 seconds after the shot: 1 is still
    // on course, -1 is turned back.
    const std::pair<BulletHitType_NotUnit, float> headings[] = {{Destroy, 0},  {Reflection, 0}, {Scattering, 0},
                                                                {Reverse, -1}, {Hover, -1},     {Penetrate, 1}};
    for (const auto& [reaction, heading] : headings) {
        Row().hit_not_unit = reaction;
        Fire();
        Play(0.6f);
        EXPECT_NEAR(fired.back()->m_dir.x, heading, 0.01f) << static_cast<int>(reaction);
        // Bullets that outlive the wall are removed before the next reaction is tried.
        hub.NotifyOnClearBattleEffect();
    }
}

TEST_F(Bullets, AUnitTurnsOrSplitsThemAsTheirRowSays)
{
    Target(4, 0);
    Gun("rubber_tentacle");
    Fire();
    Play(0.6f);
    EXPECT_NEAR(fired.back()->m_dir.x, -1, 0.01f);
    hub.NotifyOnClearBattleEffect();

    // Emptied so that the indices below count only the bullets of the second organ.
    fired.clear();
    Gun("glass_tentacle");
    Fire();
    Play(0.6f);
    // Gun fires a single bullet, so the second one here came from the hit on the unit.
    ASSERT_EQ(fired.size(), 2U);
    EXPECT_TRUE(fired[0]->actived);
}

TEST_F(Bullets, ARandomGuideFindsAnEnemyAndALeechEndsAtThePlayer)
{
    Actor& enemy = Target(-6, 5);
    Gun("spore_tentacle");
    Fire();
    Play(1.5f);
    EXPECT_THAT(hits, ElementsAre(&enemy));

    // Started at another actor, as from a trigger below a hit.
    Gun("homing_leech").Effect(player, {Target(15, 0)});
    Play(0.1f);
    EXPECT_EQ(Live<BulletObj>(), 1);
    // That makes 2.5 seconds in all, less than the 3 a bullet lives, so it ended by reaching the
    // player and not by age.
    Play(2.4f);
    EXPECT_EQ(Live<BulletObj>(), 0);
}

TEST_F(Bullets, FragmentsTakeTheSizeOfTheirOwnRow)
{
    // A pod is 30 percent larger, its fragments 35 percent smaller. One fragment of the second pod is the pooled
    // bullet that was the first pod.
    std::vector<std::pair<int32_t, float>> sizes;
    // Noted at the moment a bullet is added, before its object can be reused with another size.
    hub.OnBulletAdd.Add(
        scene, [&](BulletObj& bullet) { sizes.emplace_back(bullet.m_csv->tid, bullet.Owner().LocalScale().x); });
    Target(3, 0);
    Gun("pod_tentacle");
    for (int shot = 0; shot < 2; ++shot) {
        Fire();
        Play(1);
    }
    ASSERT_EQ(std::ranges::count(sizes, 150, &std::pair<int32_t, float>::first), 8);
    // A factor applied on top of a reused bullet's old scale would give 1.3 * 0.65 = 0.845 instead
    // of 0.65.
    for (const auto& [row, size] : sizes)
        EXPECT_FLOAT_EQ(size, row == 150 ? 0.65f : 1.3f) << row;
}

TEST_F(Bullets, FragmentsFlyOnAndCannotMultiplyBeyondTheCap)
{
    Target(3, 0);
    Gun("pod_tentacle").MaxBulletCount = 12;
    // Fragments now have the pod's own row, so they can split again at a hit and only the node's
    // cap bounds their number.
    Row().scattering_id = Row().tid;
    Fire();
    Play(0.8f);
    EXPECT_GT(Live<BulletObj>(), 3);
    EXPECT_LE(Live<BulletObj>(), 12);
    EXPECT_EQ(fired.back()->m_velocity, 10);
}

TEST_F(Bullets, AHitThatEndsTheBattleLeavesNothingBehind)
{
    Target(3, 0);
    hub.OnBulletHitActor.Add(scene, [this](ProjectileHitActorDataWrap&) { hub.NotifyOnClearBattleEffect(); });
    Gun("stutter_tentacle").BulletCount = 20;
    Fire();
    // Advances by single frames so as to stop at the first hit, while the volley is still being
    // fired. The count below 20 confirms that.
    while (hits.empty())
        Play(Frame);
    EXPECT_LT(fired.size(), 20U);
    EXPECT_EQ(
        Live<BulletObj>() + Live<BulletAniEffectControl>() + Live<ProjectileNodeObj>() + Live<ProjectileDataWrap>(), 0);
}

} // namespace
} // namespace Velmora

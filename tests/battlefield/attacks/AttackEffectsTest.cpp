/*
 * Checks that areas, beams, sweeps and rays strike the right actors the right number of times and
 * leave nothing behind in the object pools. The fixture sends the hit events of all four kinds to
 * Note, so a test places its targets, starts an attack, plays some time and reads strikes and
 * struck. A new area already strikes while it is set up, before any time is played. The last test
 * plays nothing and goes through the data tables to see that their looks can be loaded.
 */
#include "actors/effects/ActorHpEffectData.h"
#include "actors/effects/HpFlyEffect.h"
#include "battlefield/attacks/FiringRange.h"
#include "data/assets/AssetManager.h"
#include "data/rows/ProjectileRows.h"
#include "engine/render/Sprite.h"
#include "engine/render/text/WorldText.h"
#include "framework/geometry/Utils.h"
#include "nodegraph/SkillNodeEx.h"
#include "nodegraph/effects/BuffEffectNode.h"
#include "nodegraph/effects/MeleeEffectNode.h"
#include "nodegraph/effects/RayEffectNode.h"
#include "shell/timing/WaitForSecondsWithFreeze.h"
#include "skills/SkillManager.h"
#include "skills/areas/AreaSkill.h"
#include "skills/attacks/ActorRaySkill.h"
#include "skills/attacks/BeamSkill.h"
#include "skills/buffs/ActorBuff.h"
#include "skills/damage/DamageCalcInputDataWrap.h"
#include "skills/damage/DamageCalcResult.h"
#include "support/game/DamageResults.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using Actors = std::vector<Ref<Actor>>;

class Effects : public FiringRange {
protected:
    void SetUp() override
    {
        FiringRange::SetUp();
        hub.OnNotifyAreaEffectHitActors.Add(scene, [this](AreaSkill&, const Actors& found) { Note(found); });
        hub.OnBeamHitActors.Add(scene, [this](BeamSkill&, const Actors& found) { Note(found); });
        hub.OnMeleeHitActors.Add(scene, [this](MeleeEffectNode&, Actor*, const Actors& found) { Note(found); });
        // A ray reports a single actor, which is wrapped in a list to share Note.
        hub.OnRaySkillHitActor.Add(scene, [this](ActorRaySkill&, Actor& found) { Note({found}); });
    }

    AreaEffect& Area(const std::string& look, float duration, float radius)
    {
        const Ref<AreaSkill> skill = Make<AreaSkill>();
        skill->DurationTime = duration;
        skill->Range = radius;
        skill->Interval = 0.25f;
        AreaEffect& area = *GroupObjectPool<AreaEffect>::I().Get(look);
        // Placed before Init, because Init already strikes: a test can read the hit without
        // playing any time.
        area.Owner().SetPosition(Middle);
        area.Init(*skill);
        return area;
    }

    void Link(const Actor& end, float seconds)
    {
        const Ref<BeamSkill> beam = Make<BeamSkill>();
        beam->BeamID = 61;
        beam->Releaser = player;
        beam->Start_Trans = ViewOf(*player);
        beam->End_Trans = ViewOf(end);
        beam->MaxLength = 10;
        beam->duration = seconds;
        SkillManager::I().AddBeam(*beam);
    }

    int strikes = 0;
    std::vector<Actor*> struck; // by the last strike, without the player

private:
    void Note(const Actors& found)
    {
        // Counts every report, even one that holds nobody but the player, who is then dropped from
        // the list.
        ++strikes;
        struck.assign(found.begin(), found.end());
        std::erase(struck, player.Get());
    }
};

TEST_F(Effects, AnAreaHitsAtItsIntervalAndLeavesWithItsUnits)
{
    // Its centre is outside the radius of 4, but its body reaches in; the one at 6 stays clear.
    Actor& onTheRim = Target(4.3f, 0);
    Target(6, 0);
    Area("area_poison", 1, 4);
    EXPECT_THAT(struck, ElementsAre(&onTheRim));
    Play(0.9f);
    EXPECT_GT(Live<AreaUnitEffect>(), 0);
    Play(2);
    // Strikes fall at 0, 0.25, 0.5 and 0.75 seconds; the end at 1 brings no fifth.
    EXPECT_EQ(strikes, 4);
    EXPECT_EQ(Live<AreaEffect>() + Live<AreaUnitEffect>(), 0);
}

TEST_F(Effects, AreasWithoutADurationOrASkillOrALookOfTheirOwnEndToo)
{
    Area("area_blazeexplosion", 0, 3);
    Area("aura_unheardof", 0.2f, 3);
    hub.NotifyOnAddNoSkillAreaEffect("healingcircle", 0.5f, 2, Middle);
    Play(2);
    EXPECT_EQ(Live<AreaEffect>() + Live<AreaUnitEffect>(), 0);
}

TEST_F(Effects, AnAreaToldToStopAgainWhileItFadesStillLeaves)
{
    // Its lifetime is over, the ground has died, and while the units fade its skill is removed as well.
    AreaEffect& area = Area("area_poison", 1, 4);
    // Past the lifetime of 1 but before the units are gone; the two asserts make sure the second
    // stop falls into that stretch.
    Play(1.45f);
    ASSERT_TRUE(area.active);
    ASSERT_GT(Live<AreaUnitEffect>(), 0);
    area.StopEffect();
    Play(2);
    EXPECT_EQ(Live<AreaEffect>() + Live<AreaUnitEffect>(), 0);
}

TEST_F(Effects, OverlappingAreasStackInTheOrderTheyCameAndCloseUpTheGaps)
{
    const Ref<BuffEffectNode> ember = Organ<BuffEffectNode>("ember_sac");
    std::vector<Ref<AreaSkill>> skills;
    const auto layers = [this] {
        std::vector<int32_t> found;
        for (const auto& [skill, area] : scene->AreaEffectDic)
            found.push_back(area->layer);
        return found;
    };
    const auto add = [&] {
        const Ref<AreaSkill> skill = skills.emplace_back(Make<AreaSkill>());
        skill->ReleaseNode = ember;
        skill->CreateBuff = Make<ActorBuff>(*player);
        skill->Pos = Middle;
        skill->DurationTime = 5;
        skill->Range = 2;
        skill->Interval = 1;
        SkillManager::I().AddAreaSkill(*skill);
    };
    add();
    add();
    add();
    EXPECT_THAT(layers(), ElementsAre(1, 2, 3));
    SkillManager::I().RemoveAreaSkill(*skills[1]);
    // The gap changes no order, and is closed by the next frame.
    EXPECT_THAT(layers(), ElementsAre(1, 3));
    // Added while the gap is still open, it goes on top as 4 instead of filling 2.
    add();
    EXPECT_THAT(layers(), ElementsAre(1, 3, 4));
    Play(0.05f);
    EXPECT_THAT(layers(), ElementsAre(1, 2, 3));
    // This is the fourth one added, now on top as 3, so the two below it keep their numbers.
    SkillManager::I().RemoveAreaSkill(*skills[3]);
    Play(0.05f);
    EXPECT_THAT(layers(), ElementsAre(1, 2));
    add();
    EXPECT_THAT(layers(), ElementsAre(1, 2, 3));
}

TEST_F(Effects, HitsOnOneActorWithinATenthOfASecondShowAsOneOrdinaryAndOneCriticalNumber)
{
    const auto shown = [] {
        std::vector<std::pair<std::string, float>> numbers; // text, height above the actor's centre
        for (const Ref<HpFlyEffect>& number : MapScene::NotDestoryTran()->GetAllInChildren<HpFlyEffect>(true))
            if (number->actived)
                numbers.emplace_back(Require(number->Owner().GetInChildren<WorldText>(true)).text,
                                     number->Owner().Position().y);
        // Sorting by text puts 15 before 17, whatever order the children are found in.
        std::ranges::sort(numbers);
        return numbers;
    };
    Actor& target = Target(3, 0);
    const float centre = Utils::ToV2(target.CenterPoint).y;
    AnnounceDamage(target, 10, false);
    AnnounceDamage(target, 15, true);
    AnnounceDamage(target, 7, false);
    // A hit on the player, which must add no number to the two expected.
    AnnounceDamage(*player, 40, false);
    // Half of the tenth is over and nothing shows yet. Past it, 10 and 7 have become one 17, while
    // the critical 15 stands apart and 0.5 higher.
    Play(0.05f);
    EXPECT_TRUE(shown().empty());
    Play(0.1f);
    const auto numbers = shown();
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0].first, "15");
    EXPECT_FLOAT_EQ(numbers[0].second, centre + 0.5f);
    EXPECT_EQ(numbers[1].first, "17");
    EXPECT_FLOAT_EQ(numbers[1].second, centre);
}

TEST_F(Effects, AnAreaMayBeClearedInsideItsOwnHit)
{
    Area("area_blaze", 5, 4);
    Play(1);
    // Clears the battlefield from inside the strike, while the area is still handling it. The
    // first area meets this at its next interval, within 0.3 seconds; the second at once, during
    // its own Init.
    hub.OnNotifyAreaEffectHitActors.Add(scene, [this](AreaSkill&, const Actors&) { hub.NotifyOnClearBattleEffect(); });
    Play(0.3f);
    Area("area_blaze", 5, 4);
    Play(1);
    EXPECT_EQ(Live<AreaEffect>() + Live<AreaUnitEffect>(), 0);
}

TEST_F(Effects, ABeamHitsWhatIsUnderItUntilItsTimeIsUpOrItSnaps)
{
    // Both are under the beam, the first with its centre 0.3 beside the line; the one at height 3
    // is out of reach.
    Actor* under[] = {&Target(4, 0.3f), &Target(8, 0)};
    Target(4, 3);
    Link(*under[1], 1.1f);
    Play(2);
    EXPECT_EQ(strikes, 4);
    EXPECT_THAT(struck, ElementsAre(under[0], under[1]));
    EXPECT_EQ(Live<BeamObj>(), 0);

    Link(*under[1], 10);
    Play(0.1f);
    EXPECT_EQ(Live<BeamObj>(), 1);
    // 11 is past the MaxLength of 10, so the beam snaps although most of its 10 seconds remain.
    ViewOf(*under[1]).SetPosition(Middle + Vector2{11, 0});
    Play(0.1f);
    EXPECT_EQ(Live<BeamObj>(), 0);
}

TEST_F(Effects, ABeamDrawnOnceKeepsTheShapeOfItsFirstFrame)
{
    const Actor& end = Target(4, 0);
    const Ref<BeamSkill> skill = Make<BeamSkill>();
    skill->BeamID = 61;
    skill->Releaser = player;
    skill->MaxLength = 10;
    skill->duration = 10;
    BeamObj* beam = nullptr;
    // The beam is caught from its event, which has to fire during the call below, as the next
    // check reads the pointer at once.
    hub.OnBeamObjEffect.Add(scene, [&](BeamObj& each) { beam = &each; });
    hub.NotifyAddBeam(*skill, &ViewOf(*player), &ViewOf(end), BeamUpdateType::Never);
    ASSERT_NE(beam, nullptr);
    const Vector2 atStart = beam->m_end_p;

    // The end moves before the first frame, and again after it.
    ViewOf(end).SetPosition(Middle + Vector2{6, 0});
    Play(0.1f);
    const Vector2 drawn = beam->m_end_p;
    // The end went from 4 to 6, so the first frame still took that move into account.
    EXPECT_NEAR(drawn.x - atStart.x, 2, 1e-4f);
    ViewOf(end).SetPosition(Middle + Vector2{8, 0});
    Play(0.1f);
    EXPECT_EQ(beam->m_end_p, drawn);
}

TEST_F(Effects, EachSweepHitsItsShapeOnce)
{
    Actor* ahead = &Target(3, 0);
    // About 62 degrees off the blow and 3.85 away: inside range 4 and the halves of 130 and 200,
    // outside the half of 30.
    Actor* aside = &Target(1.8f, 3.4f);
    Actor* behind = &Target(-3, 0);
    Target(7, 0);
    // The angle alone does not decide: twin_stinger has 360 and still strikes only what is ahead.
    // The expected lists are compared in order, and name the targets in the order they were made.
    const struct {
        const char* organ;
        float angle;
        std::vector<Actor*> expected;
    } cases[] = {{"claw", 130, {ahead, aside}},
                 {"jaw", 30, {ahead}},
                 {"lash_tail", 200, {ahead, aside}},
                 {"twin_stinger", 360, {ahead}},
                 {"stomper", 360, {ahead, aside, behind}}};
    for (const auto& [organ, angle, expected] : cases) {
        const Ref<MeleeEffectNode> node = Organ<MeleeEffectNode>(organ);
        node->range = 4;
        node->Angle = angle;
        strikes = 0;
        hub.NotifyMeleeAttack(*node, player, Vector2::Right, Middle);
        Play(1);
        EXPECT_EQ(strikes, 1) << organ;
        EXPECT_EQ(struck, expected) << organ;
        EXPECT_EQ(Live<MeleeFanShapeHit>() + Live<MeleeHitAnimationCtrl>(), 0) << organ;
    }
}

TEST_F(Effects, ARayWaitsOutAFreezeAndThenStrikesOnce)
{
    Actor& target = Target(3, 0);
    SkillNodeEx::CreateAndAddActorRaySkill(*Organ<RayEffectNode>("storm_horn"), player, target);
    // Frozen right after the ray is made, before it has struck; it must hold its strike instead of
    // losing it.
    GameDriver::I().SetTimeFreeze(true);
    Play(1);
    EXPECT_EQ(strikes, 0);
    GameDriver::I().SetTimeFreeze(false);
    Play(1);
    EXPECT_EQ(strikes, 1);
    EXPECT_THAT(struck, ElementsAre(&target));
    EXPECT_EQ(Live<ActorRayEffect>(), 0);
}

TEST_F(Effects, EveryAttackHasALookUnderEveryEffect)
{
    for (const auto& [id, row] : CsvManager::I().GetCsvBulletEffects()) {
        const std::string folder = id.substr(0, id.find('_'));
        // Split at the first underscore only: a_b_c gives a and b_c.
        const std::string effect = id.substr(id.find('_') + 1);
        // Comparing the name catches a substitute icon, which a mere check for null would let
        // pass.
        EXPECT_EQ(Require(AssetManager::LoadBulletIcon(folder, effect, nullptr)).name, id);
        EXPECT_TRUE(AssetManager::LoadBulletHitAni(folder, effect, nullptr) &&
                    AssetManager::LoadBulletDestroyAni(folder, effect, nullptr) &&
                    AssetManager::LoadBulletDeathAni(folder, effect, nullptr) &&
                    AssetManager::LoadMeleeWeapon(effect, nullptr) &&
                    AssetManager::LoadRayEffect("ray_" + effect, false, nullptr))
            << id;
        for (const std::string kind : {"area_", "aura_", "unit_"})
            EXPECT_TRUE(AssetManager::LoadAreaEffect(kind + effect, false, nullptr)) << kind << effect;
        for (const std::string kind : {"claw_", "sting_", "stomp_", "bite_"})
            EXPECT_TRUE(AssetManager::LoadMeleeEffect(kind + effect, false, nullptr)) << kind << effect;
    }
    for (const auto& [id, row] : CsvManager::I().GetCsvBeams())
        EXPECT_TRUE(AssetManager::LoadBeamMaterial(row->res, nullptr) &&
                    AssetManager::LoadBeamSprite(row->res, 3, nullptr))
            << id;
}

} // namespace
} // namespace Velmora

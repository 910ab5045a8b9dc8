/*
 * Checks the damage calculation and what a hit takes from its target. Hit sends one blow from the
 * player to the enemy through the calculation alone, while DamageCalc::Excute also applies the
 * loss. The tests set bonus fields on the two actors first, so each expected number follows from
 * those fields and the base damage.
 */
#include "SkillsTest.h"
#include "data/rows/LootRows.h"
#include "data/rows/NodeRows.h"
#include "nodegraph/BrainNode.h"
#include "shell/EventHub.h"
#include "skills/SkillManager.h"
#include "skills/damage/DamageCalc.h"
#include "skills/damage/ParameterCal.h"
#include "skills/mapobjects/CollisionDamageFuncs.h"

namespace Velmora {

namespace {

class Damage : public SkillsTest {
protected:
    int32_t Hit(int32_t base, float critChance = 0)
    {
        // Calc gives the input back to its pool, but the result is the caller's to release. Its
        // damage is therefore copied out first.
        DamageCalcInputDataWrap& input = *ObjectPool<DamageCalcInputDataWrap>::I().Get();
        input.damage = base;
        input.criteProbility = critChance;
        input.attacker = player;
        input.target = enemy;
        DamageCalcResult& result = DamageCalc::Calc(input);
        const int32_t damage = result.Damage;
        ObjectPool<DamageCalcResult>::I().Release(result);
        return damage;
    }
};

TEST_F(Damage, FollowsTheFormulaInSinglePrecision)
{
    player->DamageAddScale = 0.5f;
    // 3 * 1.5 * 1.5 is 6.75, and the fraction is dropped.
    EXPECT_EQ(Hit(3, 1), 6);
    player->DamageAddScale = -0.1f;
    // In single precision the product rounds to exactly 9; in double it would stay just below and
    // be cut to 8.
    EXPECT_EQ(Hit(10), 9);
    player->DamageAddScale = -2;
    EXPECT_EQ(Hit(10), 0);

    player->DamageAddScale = 0;
    player->CellAddDamageScale_20_Cell = 0.5f;
    player->Cell = 39;
    enemy->SufferDamageAdd = 2;
    // 39 cells hold one full twenty, so the bonus counts once: (10 + 2) * 1.5 = 18. A crit makes
    // that 27.
    EXPECT_EQ(Hit(10), 18);
    player->NoCritNoDamage = true;
    EXPECT_EQ(Hit(10), 0);
    EXPECT_EQ(Hit(10, 1), 27);
    EXPECT_EQ(ObjectPool<DamageCalcInputDataWrap>::I().countActive(), 0);
}

TEST_F(Damage, StaysInRangeEvenWithTheDeveloperMultiplier)
{
    EXPECT_EQ(Hit(IntMax), DamageCalc::MaxDamage);
    player->DamageInfinity = true;
    EXPECT_EQ(Hit(3'000'000), DamageCalc::MaxDamage);
}

TEST_F(Damage, CritsDrawOnlyWithAChanceAndTheirBonusCountsWholePercents)
{
    // A copy of the generator foretells the draws. After a hit without a chance both still give
    // the same number, so that hit drew nothing.
    DRandom next = player->BattleDRandom;
    EXPECT_EQ(Hit(10, 0), 10);
    EXPECT_EQ(player->BattleDRandom.Next100(), next.Next100());
    const bool crit = next.Next100() < 25;
    EXPECT_EQ(Hit(10, 0.25f), crit ? 15 : 10);

    EXPECT_EQ(ParameterCal::GetTargetCritDamageAddScale(nullptr), 150);
    CsvBattlePurchase& purchase = AddRow(tables.CsvBattlePurchaseDic, 1);
    purchase.type = static_cast<int32_t>(PurchaseType::CritDamageScaleIncrease);
    purchase.value = 2550;
    player->PurchasedData.Set(1, 1);
    // 2550 stands for 25.5 percent, of which 25 count: 150 + 25 = 175. The extra scale then gives
    // 175 * 1.2 = 210.
    EXPECT_EQ(ParameterCal::GetTargetCritDamageAddScale(player), 175);
    player->ExCritDamageMultScale = 0.2f;
    EXPECT_EQ(ParameterCal::GetTargetCritDamageAddScale(player), 210);
}

TEST_F(Damage, AttackSpeedNeverFallsBelowATwentiethOfItsBase)
{
    const Ref<SkillNode> trigger = Organ(EnumNodeType::AttackTrigger, &AddBrain());
    EXPECT_EQ(ParameterCal::GetAttackSpeed(2.7f, player, nullptr), 2);
    player->CurMoveSpeed = 1;
    // So strong a slowdown while moving that the floor of 0.05 decides the result.
    player->MoveAtkSpeedDown = 3;
    EXPECT_FLOAT_EQ(ParameterCal::GetAttackSpeed(1000, player, trigger), player->AttackSpeed() * 0.05f * 1000);
}

TEST_F(Damage, CountsEachKindOfDebuffOnce)
{
    player->TargetDebuffAddDamageScale = 0.25f;
    for (const char* kind : {"DotBuff", "DotBuff", "FreezeBuff"})
        Apply(kind, *Organ(EnumNodeType::Dot), 1, 5);
    ASSERT_EQ(enemy->Buffs.size(), 3U);
    // Three buffs but two kinds: 100 * (1 + 2 * 0.25) = 150.
    EXPECT_EQ(Hit(100), 150);
}

TEST_F(Damage, FadesWithDepthDownToNothing)
{
    const Ref<SkillNode> trigger = Organ(EnumNodeType::AttackTrigger, &AddBrain());
    const Ref<SkillNode> effector = Organ(EnumNodeType::Projectile, trigger);
    tables.CsvSkillNodesDic.Edit(effector->Row().id).damage = "10";
    effector->Decay_Rate = 0.2f;
    trigger->DeepFormBrain = 3;
    // Three levels at 0.2 each take away 0.6. Six would take 1.2, so the loss is held at 1.
    EXPECT_FLOAT_EQ(ParameterCal::GetSkillNodeAttenuation(effector, player), -0.6f);
    trigger->DeepFormBrain = 6;
    EXPECT_EQ(ParameterCal::GetSkillNodeAttenuation(effector, player), -1);

    player->HornAntidecay = true;
    Organ(EnumNodeType::RayLine, trigger);
    EXPECT_EQ(ParameterCal::GetSkillNodeAttenuation(effector, player), 0);
}

TEST_F(Damage, TakesTemporaryShellsThenShellsThenHitPoints)
{
    player->TempShellQueue = {9000, 9000};
    player->Shell = 3;
    DamageCalc::Excute(nullptr, *player, 4);
    // Two temporary shells and two of the three lasting ones absorb the four points. The next four
    // take the last shell and three hit points.
    EXPECT_EQ(std::tuple(player->TempShell(), player->Shell, player->HP), std::tuple(0, 1, 100));
    DamageCalc::Excute(nullptr, *player, 4);
    EXPECT_EQ(std::tuple(player->Shell, player->HP), std::tuple(0, 97));
}

TEST_F(Damage, ATouchHurtsOnceThoughItsDamageLeadsToAnotherAndPhasesForASecond)
{
    const Ref<CollisionDamageFuncs> collisions = Make<CollisionDamageFuncs>(*player);
    SkillManager::I().ActiveSkill(collisions);
    EventHub& hub = EventHub::I();
    // Touches the player again from inside the loss of hit points, before the first touch has
    // finished.
    const EventToken again = hub.OnActorLoseHP.Add([&](Actor& hurt, int) { collisions->EnterPhase(hurt, nullptr); });
    // The flag is set by whoever listens to the phase event, so the test does it here.
    const EventToken view = hub.EnterPhasedState.Add([](Actor& actor, bool enter) { actor.IsGhost = enter; });
    player->State = ActorState::Alive;

    // The touches come at 0, 0.6 and 1.2 seconds. The second falls within the phase and costs
    // nothing; the third comes after it.
    for (const int32_t expected : {99, 99, 98}) {
        hub.NotifyActorTouchNoneActor(*player, "deathring");
        EXPECT_EQ(player->HP, expected);
        Pass(1, 0.6f);
    }
    hub.OnActorLoseHP.Remove(again);
    hub.EnterPhasedState.Remove(view);
}

} // namespace

} // namespace Velmora

/*
 * Attaches talents to the fixture's player and checks the bonuses they give, first to summons,
 * then for wired organs, then as rules about which brains may work. Events are sent by hand where
 * a battle would raise them. In each test some or all talents are removed again, and the state has
 * to return to what it was without them. Row values are in ten-thousandths for the scales, so 2500
 * means 0.25.
 */
#include "SkillsTest.h"
#include "nodegraph/BrainNode.h"
#include "shell/EventHub.h"
#include "skills/SkillInterfaces.h"
#include "skills/SkillManager.h"
#include "skills/talents/CharacterSkill.h"

namespace Velmora {

namespace {

using Talents = SkillsTest;
using testing::ElementsAre;

TEST_F(Talents, SummonsShareSomeAndDetachingTakesAllBack)
{
    // 15000 is 1.5, of which the projectile count keeps 1. The Refs keep the talents alive for the
    // second removal below.
    const std::vector<Ref<CharacterSkill>> talents{Learn("DamageDown", 2500), Learn("MoveDown", 5000),
                                                   Learn("TentacleAdd", 15000), Learn("DoubleCritDamage", 1)};
    const auto dials = [](const Actor& a) {
        return std::tuple(a.DamageAddScale, a.ExtraSpeedAddScale, a.ExProjectileCount, a.ExCritDamageMultScale);
    };
    const Ref<Actor> summon = Make<Actor>();
    // Set before the event, since this link is what sets the summon apart from the enemy, which
    // gets nothing.
    summon->Summoner = player;
    EventHub::I().NotifyAfterCreateActor(*summon);
    EventHub::I().NotifyAfterCreateActor(*enemy);
    EXPECT_EQ(dials(*player), std::tuple(-0.25f, -0.5f, 1, 1));
    // The speed change is the one that stays with the player.
    EXPECT_EQ(dials(*summon), std::tuple(-0.25f, 0, 1, 1));
    EXPECT_EQ(dials(*enemy), std::tuple(0, 0, 0, 0));

    // The second round must do nothing; taking back -0.25 twice would leave +0.25.
    for (int times = 0; times < 2; ++times)
        for (CharacterSkill* talent : talents)
            SkillManager::I().RemoveTalentSkill(*talent);
    EXPECT_EQ(dials(*player), std::tuple(0, 0, 0, 0));
}

TEST_F(Talents, WiringBonusesAreTheSameEachTimeTheTalentsAreMade)
{
    BrainNode& brain = AddBrain();
    const Ref<SkillNode> trigger = Organ(EnumNodeType::AttackTrigger, &brain);
    Organ(EnumNodeType::Projectile, trigger);
    const Ref<SkillNode> spare = Organ(EnumNodeType::Projectile, trigger);
    for (int room = 0; room < 2; ++room) {
        CharacterSkill& tentacles = Learn("ConnectTentacleDamageAdd", 2500);
        CharacterSkill& variety = Learn("DiffOrganAddDamageScale", 1250);
        // Two projectile organs at 0.25 each. Both were wired before the talents came, so the
        // talent has to count what is already there.
        EXPECT_EQ(player->DamageAddScale, 0.5f);
        EXPECT_EQ(player->OrganEfficiencyAddScale, 0.25f);
        // An organ wired before the talents were made still takes its share away when it comes off.
        EventHub::I().NotifyOnDisconnectFormBrain(player, *spare, &brain);
        EXPECT_EQ(player->DamageAddScale, 0.25f);
        // Only events are sent and ChildNodes stays as it is, so the drop to 0.25 and the return
        // to 0.5 come from the handlers.
        EventHub::I().NotifyOnConnectToBrain(player, *spare);
        EXPECT_EQ(player->DamageAddScale, 0.5f);
        SkillManager::I().RemoveTalentSkill(tentacles);
        SkillManager::I().RemoveTalentSkill(variety);
        EXPECT_EQ(player->DamageAddScale + player->OrganEfficiencyAddScale, 0);
    }
}

TEST_F(Talents, EachBrainRuleWithdrawsOnlyItsOwnReason)
{
    BrainNode& large = AddBrain();
    BrainNode& small = AddBrain();
    // One more than the node_limit of 2 that the fixture's character row sets.
    for (int organs = 0; organs < 3; ++organs)
        Organ(EnumNodeType::AttackTrigger, &large);
    Learn("NodeCapacityLimit", 0);
    Learn("OnlyMaxNodeBrainCanEffect", 0);
    EXPECT_THAT(large.UnEffectReasons, ElementsAre(BrainUnEffectReason::BrainNodeCapacityLimit));

    // 10000 means one more place, so the three organs fit and only the rule about the largest
    // brain still has a say, against the small one.
    CharacterSkill& roomier = Learn("TypeCapacity", 10000);
    EXPECT_THAT(large.UnEffectReasons, ElementsAre());
    EXPECT_THAT(small.UnEffectReasons, ElementsAre(BrainUnEffectReason::OnlyMaxNodeBrainCanEffect));
    SkillManager::I().RemoveTalentSkill(roomier);
    EXPECT_THAT(large.UnEffectReasons, ElementsAre(BrainUnEffectReason::BrainNodeCapacityLimit));
}

} // namespace

} // namespace Velmora

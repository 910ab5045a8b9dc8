/*
 * Checks how buffs stack, refresh, replace one another and expire on the player, and that their
 * bonuses go with them. OrganWith makes a node carrying one property, Apply puts a buff from that
 * node on an actor, and Pass moves time on. The bonus fields of the player show the outcome.
 */
#include "SkillsTest.h"
#include "data/rows/NodeRows.h"
#include "nodegraph/SkillNodeEx.h"
#include "shell/EventHub.h"
#include "skills/buffs/ActorBuffWithTime.h"
#include "skills/buffs/SkillTaskDataWrap.h"
#include "skills/damage/DamageCalc.h"

namespace Velmora {

namespace {

class Buffs : public SkillsTest {
protected:
    Ref<SkillNode> OrganWith(const std::string& key, float percent)
    {
        Ref<SkillNode> node = Organ(EnumNodeType::Buff);
        auto row = std::make_shared<CsvSkillNodeProperty>();
        row->id = key;
        if (!tables.CsvSkillNodePropertyDic.Contains(key)) {
            // The table is shared, so its restoration is arranged before the new row goes in.
            RestoreAtTestEnd(tables.CsvSkillNodePropertyDic);
            tables.CsvSkillNodePropertyDic.Set(key, row);
        }
        node->AnyDic.Set(key, ToInt(percent));
        SkillNodeEx::SetSkillNodeProperty(node, key, percent, true);
        return node;
    }
};

TEST_F(Buffs, GroupsExpireOneByOneAndTakeBackWhatTheyGave)
{
    const Ref<SkillNode> node = OrganWith("atkspeedupscale", 25);
    const Ref<ActorBuff> stack = Apply("AtkSpeedUp", *node, 2, 3, 5);
    EXPECT_EQ(stack->BuffLayer, 3);
    Pass(1, 1);
    EXPECT_FALSE(Apply("AtkSpeedUp", *node, 2, 3, 5)->Attach);
    EXPECT_EQ(stack->BuffLayer, 8);
    // Eight layers of 25 percent give 2. When the first group of three expires, five layers leave
    // 1.25.
    EXPECT_EQ(player->AttackSpeedAddScale, 2);

    Pass(1, 1);
    EXPECT_EQ(player->AttackSpeedAddScale, 1.25f);
    Pass(1, 1);
    EXPECT_EQ(player->AttackSpeedAddScale, 0);
    EXPECT_TRUE(player->Buffs.empty());
    EXPECT_EQ(ObjectPool<SkillTaskDataWrap>::I().countActive(), 0);
}

TEST_F(Buffs, ASingleLayerIsRefreshedByAWeakerNodeAndReplacedByAnEqualOne)
{
    const Ref<ActorBuff> first = Apply("DamageAdd", *OrganWith("perlayerdamageaddscale", 50), 2, 1);
    Pass(1, 1.5f);
    Apply("DamageAdd", *OrganWith("perlayerdamageaddscale", 25), 9, 1);
    // The weaker node renews the first buff's own two seconds; its nine are not taken over.
    EXPECT_EQ(first->As<ActorBuffWithTime>()->GetBuffRemainTime(), 2);

    const Ref<ActorBuff> equal = Apply("DamageAdd", *OrganWith("perlayerdamageaddscale", 50), 2, 1);
    EXPECT_THAT(player->Buffs, testing::ElementsAre(equal));
    // One layer of 50 percent: the replaced buff has taken its share back, or this would be 1.
    EXPECT_EQ(player->DamageAddScale, 0.5f);

    EventHub::I().NotifySkillNodeLoseEffect(*equal->ReleaseNode);
    EXPECT_TRUE(player->Buffs.empty());
    EXPECT_EQ(player->DamageAddScale, 0);
}

TEST_F(Buffs, ANodeWithoutTheValueLeavesOtherBonusesIntact)
{
    player->ExtraSpeedAddScale = 0.25f;
    Apply("MoveSpeedUp", *Organ(EnumNodeType::Buff), 1, 1);
    Pass(1, 1);
    // The buff has expired by now, and what it takes back must not include a bonus it never gave.
    EXPECT_EQ(player->ExtraSpeedAddScale, 0.25f);
}

TEST_F(Buffs, ATraumaBurstsWithItsEarlierLayersAndSurvivesBeingReappliedByItsOwnBurst)
{
    const Ref<SkillNode> node = Organ(EnumNodeType::Dot);
    node->Damage = 7;
    std::vector<int> bursts;
    const EventToken token = EventHub::I().OnActorBuffResolveDamage.Add([&](SkillNode*, Actor*, Actor&, int damage) {
        // Applying the buff from inside its burst adds a layer without a further burst. The first
        // application thus leaves two layers, the second bursts with 2 * 7 = 14, and the two added
        // then make four.
        bursts.push_back(damage);
        Apply("TraumaBuff", *node, 5, 9);
    });
    const Ref<ActorBuff> trauma = Apply("TraumaBuff", *node, 5, 9);
    Apply("TraumaBuff", *node, 5, 9);
    // The listener refers to locals of this test, so it must not stay in the shared hub.
    EventHub::I().OnActorBuffResolveDamage.Remove(token);
    EXPECT_THAT(bursts, testing::ElementsAre(0, 14));
    EXPECT_EQ(trauma->BuffLayer, 4);
}

TEST_F(Buffs, ACertainDodgeCancelsOnlyItsOwnersDamage)
{
    // A dodge of 100 percent leaves nothing to chance.
    Apply("ImmuneDamage", *OrganWith("dodge", 100), 1, 1);
    DamageCalc::Excute(nullptr, *player, 5);
    DamageCalc::Excute(nullptr, *enemy, 5);
    EXPECT_EQ(std::tuple(player->HP, enemy->HP), std::tuple(100, 95));
}

} // namespace

} // namespace Velmora

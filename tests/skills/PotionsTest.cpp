/*
 * Adds potions to the fixture's player and reads the effects back, from skills in one test and
 * from hit points in the other. The tables start empty, so a test first writes the rows that it
 * needs, and AddPotion then names a potion by its row's id.
 */
#include "SkillsTest.h"
#include "data/rows/LootRows.h"
#include "data/rows/SkillRows.h"
#include "skills/potions/PotionAndSkillEx.h"
#include "skills/potions/PotionManager.h"
#include "skills/potions/PotionModifierEnum.h"

namespace Velmora {

namespace {

class Potions : public SkillsTest {
protected:
    CsvPotion& AddPotionRow(int32_t id, const std::string& script)
    {
        CsvPotion& row = AddRow(tables.CsvPotionDic, id);
        row.script = script;
        row.stackable = true;
        return row;
    }
};

TEST_F(Potions, AStackAppliesToTheSkillsWithItsTags)
{
    AddRow(tables.CsvPotionModifierDic, PotionModifierEnum::ExChainTimes);
    for (const int32_t tag : {3, 4, 7})
        AddRow(tables.CsvTagDic, tag).modifier = "8";
    CsvPotion& row = AddPotionRow(1, "ChainReaction");
    row.modifier0 = PotionModifierEnum::ExChainTimes;
    row.value0 = 125;
    // Tag 7 is required together with 3 or 4: {4, 7} passes, while {4} alone fails.
    row.tags0 = "(3|4)&7";
    CsvSkill& fitting = AddRow(tables.CsvActorSkillDic, 1);
    fitting.Tags = {4, 7};
    CsvSkill& other = AddRow(tables.CsvActorSkillDic, 2);
    other.Tags = {4};

    for (const int32_t chains : {1, 2, 4}) { // 1.25, 2.5 and 3.75
        // The total is rounded, not cut off: 3.75 gives 4, though the tie at 2.5 gives 2.
        ASSERT_TRUE(PotionManager::Instance->AddPotion(1));
        EXPECT_EQ(PotionAndSkillEx::GetExtraChainCount(fitting), chains);
        EXPECT_EQ(PotionAndSkillEx::GetExtraChainCount(other), 0);
    }
    // Repeats of a stackable potion share one entry, and PotionCount counts the layers.
    EXPECT_EQ(player->Potions.size(), 1U);
    EXPECT_EQ(player->PotionCount, 3);
}

TEST_F(Potions, OneHitPointForGoodRefusesWhatWouldCostMore)
{
    AddPotionRow(2, "Venture");
    AddPotionRow(3, "LifeInc");
    AddPotionRow(4, "ShieldBlast");
    AddPotionRow(5, "Lemonade");
    PotionManager& potions = *PotionManager::Instance;
    // Venture comes first, so that LifeInc is accepted without lifting MaxHP above 1.
    EXPECT_TRUE(potions.AddPotion(2));
    EXPECT_TRUE(potions.AddPotion(3));
    EXPECT_EQ(player->MaxHP, 1);
    EXPECT_FALSE(potions.AddPotion(4));
    EXPECT_THROW(potions.AddPotion(5), Error);
}

} // namespace

} // namespace Velmora

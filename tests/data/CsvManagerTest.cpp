/*
 * Checks how CsvManager turns table files into linked rows: look-ups by key, lists derived from
 * several tables, and failures that stop the load. The fixture's tests write their files first,
 * call Load, and then read through its tables pointer. Errors that are logged are announced by an
 * ExpectedErrors object before Load runs. The last test does without the fixture and loads the
 * real content, where a remark by the reader counts as a failure.
 */
#include "app/Boot.h"
#include "base/ScopeExit.h"
#include "battlefield/GameConfig.h"
#include "data/Tables.h"
#include "data/csv/CsvHelper.h"
#include "data/rows/ActorRows.h"
#include "data/rows/SkillRows.h"
#include "data/rows/WeightRows.h"
#include "engine/animation/AnimatorController.h"
#include "support/ExpectedErrors.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

TEST_F(Tables, LoadInFileOrderAndAnswerByKey)
{
    PutTable("Actor.csv", "tid,hp\n30,3\n10,1\n20,2");
    PutTable("WeightLevelRelated.csv", "tid,low\n16,5");
    Load();
    std::vector<int32_t> hitPoints;
    for (const auto& [id, row] : CsvManager::I().GetCsvActors())
        hitPoints.push_back(row->hp);
    EXPECT_THAT(hitPoints, ElementsAre(3, 1, 2));
    EXPECT_EQ(tables->GetCsvActor(40), nullptr);
    // This look-up also answers for a key without a row of its own: 20 finds the row of 16, while
    // 3 lies below the first row and finds none.
    EXPECT_EQ(tables->GetCsvWeightLevelRelated(20)->low, 5);
    EXPECT_EQ(tables->GetCsvWeightLevelRelated(3), nullptr);
    EXPECT_EQ(GameConfig::I().EndlessHpScale, 40);
}

TEST_F(Tables, StopAtTheFirstFileThatFails)
{
    PutTable("ActorEffect.csv", "name\nburn");
    PutTable("MeleeEffect.csv", "");
    PutTable("PlayerExp.csv", "lv\n1");
    EXPECT_THAT([&] { Load(); }, FailsWith("MeleeEffect.csv"));
    // ActorEffect is read before the empty file and keeps its row, and PlayerExp would come after
    // it. A load that throws is left half done, not rolled back.
    EXPECT_EQ(tables->CsvActorEffectDic.Size(), 1u);
    EXPECT_TRUE(tables->CsvLvExpDic.Empty());
}

TEST_F(Tables, FailWithoutTheTuningRecord)
{
    Drop("Assets/Configs/gameconfig.asset");
    EXPECT_THAT([&] { Load(); }, FailsWith("gameconfig.asset"));
}

TEST_F(Tables, DeriveRyuusAndChestTiers)
{
    const std::string header = "id,ryuu0,type0,weight0,ryuu2,type2,weight2,any\n";
    PutTable("WeightSkill.csv", header + "1,5,General,1\n2,5,Core,1,5,Core,1\n3");
    PutTable("WeightPotion.csv", header + "7,6,Core,10,5,General,3,extra_4");
    PutTable("WeightChest.csv", "id,bronze,silver,gold\n8,1,1,1\n7,2,0,5");
    Testing::ExpectedErrors dangling("can not find potion weight : 8");
    Load();

    EXPECT_THAT(tables->CsvRyuuContentDic.Keys(), ElementsAre(5, 6));
    // Core comes before General, hence 2 ahead of 1, and skill 2 stands twice because both of its
    // slots name ryuu 5.
    EXPECT_THAT(tables->GetCsvRyuuContent(5)->skills(), ElementsAre(2, 2, 1));
    EXPECT_THAT(tables->GetCsvRyuuContent(5)->GeneralContent(ItemType::Potion), ElementsAre(7));
    EXPECT_TRUE(tables->GetCsvRyuuContent(6)->skills().empty());

    EXPECT_EQ(tables->GetCsvWeightPotion(7)->Weights()[0].weight, 10);
    // A tier is the potion's weight times the chest's factor: 10 * 2 for bronze, 3 * 5 for gold.
    // The potion's own row keeps its 10, and a factor of 0 leaves no silver row.
    EXPECT_EQ(tables->GetCsvWeightBronzePotion(7)->Weights()[0].weight, 20);
    EXPECT_EQ(tables->GetCsvWeightSilverPotion(7), nullptr);
    EXPECT_EQ(tables->GetCsvWeightGoldPotion(7)->Weights()[1].weight, 15);
    EXPECT_EQ(tables->GetCsvWeightGoldPotion(7)->GetInt("extra"), 4);
}

TEST_F(Tables, DeriveTheTagsOfSkillsAndTheirFamilies)
{
    PutTable("ActorSkill.csv", "id,level,bigskillname,skill_entry\n101,1,1,1\n103,3,1,3\n201,1,1,2&1\n301,1,0,1");
    PutTable("PlayerSkill.csv", "tid\n101");
    PutTable("Entry.csv", "tid,tag\n1,4&5\n2,6&4\n3,7\n900000,12");
    PutTable("Tag.csv", "tid,modifier\n4,1&2\n5,2&3\n6");
    Load();

    const CsvSkill& third = *tables->GetActorSkill(103);
    EXPECT_THAT(third.Skill_Entrys(), ElementsAre(3, 900000));
    EXPECT_THAT(third.Tags, ElementsAre(7, 12));
    // 4 and 5 come from skill 101, 12 from the added entry 900000, and 6 from 201, whose 4 is a
    // repeat. Tag 7 belongs to the skill of level 3 and stays out.
    EXPECT_THAT(third.BigSkillTags, ElementsAre(4, 5, 12, 6));
    EXPECT_THAT(tables->GetSkillEntrys(1)->Skill_Entrys_Dic.Keys(), ElementsAre(101, 201));
    EXPECT_TRUE(tables->GetActorSkill(301)->BigSkillTags.empty());
    // Tag 6 has no modifiers, and the 2 that tags 4 and 5 share is listed once.
    EXPECT_THAT(CsvExtension::Modifiers(*tables->GetActorSkill(201)), ElementsAre(1, 2, 3));
}

TEST_F(Tables, FailOnASkillEntryWithoutARow)
{
    PutTable("ActorSkill.csv", "id,level,skill_entry\n101,1,9");
    Testing::ExpectedErrors logged("skill id = 101 ,can not find entry id = 9");
    EXPECT_THAT([&] { Load(); }, FailsWith("Entry.csv"));
}

TEST_F(Tables, DeriveTheNodeOfEachRarity)
{
    PutTable("SkillNode.csv",
             "id,basic_id,quality,init_node\n1,10,Low\n2,10,Medium\n3,10,High\n4,10,Low\n5,10,High,1\n6,20,Low,1");
    PutTable("WeightSkillNode.csv", "id\n10\n20");
    Testing::ExpectedErrors incomplete("20 rarity node error, 0, ");
    Load();
    // Node 4 replaces node 1 as the later Low but keeps its place in the order. Node 5 is passed
    // over for its init_node, so High stays 3.
    EXPECT_THAT(tables->GetCsvWeightSkillNode(10)->QualityDic.Values(), ElementsAre(4, 2, 3));
    EXPECT_THROW(tables->GetCsvWeightSkillNode(20)->GetCsvSkillNodeId(SkillNodeRarity::Low), Error);
}

TEST_F(Tables, TakeTheLengthsOfEffectsFromTheirClips)
{
    AssetStore::I().AddKind<AnimatorController>("clips", [](const AssetEntry&) {
        AnimatorController::Layer layer;
        float length = 0;
        for (const char* name : {"reborn", "fire_idle_1", "idle_2", "born"})
            layer.states.push_back(
                {name, Make<AnimationClip>(name, ++length, false, std::vector<AnimationClip::Track>(),
                                           std::vector<AnimationClip::Event>())});
        return Make<AnimatorController>(std::vector{layer});
    });
    PutTable("ActorEffect.csv", "name,deathLenth\nburn,9\nexecute,9\nplain,9");
    Put("Assets/Prefabs/ActorEffect/burn/burn.controller", "clips");
    Put("Assets/Prefabs/ActorEffect/execute/execute.controller", "clips");
    Load();
    const CsvActorEffect& burn = *tables->GetActorEffect("burn");
    // The states are 1, 2, 3 and 4 long in the order of their names. The first idle state wins,
    // reborn does not pass for born, and a missing death state gives 0 in place of the file's 9.
    EXPECT_THAT((std::array{burn.bornLenth, burn.idleLenth, burn.deathLenth}), ElementsAre(4, 2, 0));
    // This effect keeps its cell although it has a controller.
    EXPECT_EQ(tables->GetActorEffect("execute")->deathLenth, 9);
    EXPECT_EQ(tables->GetActorEffect("plain")->deathLenth, 9);
}

TEST(ShippedTables, LoadWithoutARemark)
{
    OpenContent();
    const auto pool = MakePool<AssetInfo::Pool>();
    // Before the pool goes, the records of what the tables loaded.
    const ScopeExit shutDown([] {
        CsvHelper::OnRemark = nullptr;
        Shutdown();
    });
    CsvHelper::OnRemark = [](std::string_view file, const CsvRemark& remark) {
        ADD_FAILURE() << file << ":" << remark.line << ", column " << remark.column << ": " << remark.message;
    };
    // Declared after the guard, so this reference is gone before Shutdown runs.
    Ref<CsvManager> tables = Make<CsvManager>();
    tables->OnAdded();
    tables->Init();
}

} // namespace
} // namespace Velmora

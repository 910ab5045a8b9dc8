/*
 * Checks what the row types make of their raw cells: split lists, scaled pairs, ranges, and
 * answers that depend on the player or on other tables. Parsed builds a single row from a header
 * and cells without any files. Tests whose rows look into other tables or the tuning record call
 * Load first. Much of this work happens when a getter is called and not while parsing, so an
 * expected error may be declared after the row exists.
 */
#include "data/Tables.h"
#include "data/csv/CsvHelper.h"
#include "data/rows/ActorRows.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/LevelRows.h"
#include "data/rows/LootRows.h"
#include "data/rows/NodeRows.h"
#include "data/rows/ProjectileRows.h"
#include "data/rows/SkillRows.h"
#include "data/rows/WeightRows.h"
#include "progress/Player.h"
#include "support/ExpectedErrors.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

using Rows = Tables;

// The leading column serves to find the row again and needs no member in Row. The result is a copy
// that outlives its table.
template <class Row>
Row Parsed(std::string_view header, std::string_view cells)
{
    return CsvHelper::ParseStringCsv<Row>(fmt::format("key,{}\n1,{}", header, cells))->At("1");
}

TEST_F(Rows, OfActorsAndSkillsTellNoneFromEmpty)
{
    const auto actor = Parsed<CsvActor>("team,funcs,rect", "3,A**B,");
    EXPECT_EQ(actor.Team(), Team::Neutrality);
    // Empty parts between separators are kept, so positions in the list hold. A row without the
    // cell answers with null, not with an empty list.
    EXPECT_THAT(*actor.GetListFuns(), ElementsAre("A", "", "B"));
    EXPECT_TRUE(actor.RectList().empty());
    EXPECT_EQ(CsvActor().GetListFuns(), nullptr);
    // A name is text by language and may not stand in the table itself.
    EXPECT_THROW(Parsed<CsvActor>("name", "Slime"), Error);

    const auto skill = Parsed<CsvSkill>("skill_entry,addbuff_actortyperange", "101&abc&0,1*5");
    Testing::ExpectedErrors bad("error entryid abc");
    Testing::ExpectedErrors zero("unknow skillentry");
    // A bad entry is logged and keeps its place as 0, so the entries after it do not move up.
    EXPECT_THAT(skill.Skill_Entrys(), ElementsAre(101, 0, 0));
    EXPECT_THAT(*skill.Getaddbuff_actortyperange(), ElementsAre(ActorType::Unit, ActorType::Trap));
    EXPECT_EQ(skill.Gethit_actor_actorbuffs(), nullptr);
}

TEST_F(Rows, ScaleTheirPairs)
{
    // These pairs are in hundredths, so 150 becomes 1.5. The offset of a node effect further down
    // is in ten-thousandths, where 5000 becomes 0.5.
    EXPECT_EQ(Parsed<CsvEmitter>("projectile_orlpos", "150&-50").Projectile_orlpos(), (Vector2{1.5f, -0.5f}));
    EXPECT_EQ(Parsed<CsvMeleeEffect>("startlifetime", "120*80").Getstartlifetime(), (Vector2{1.2f, 0.8f}));
    auto melee = Parsed<CsvMeleeEffect>("particle_startsize,startsize_addspeed", "120*80,0*80");
    EXPECT_EQ(melee.GetStartPartsize_addspeed(), (Vector2{0, 0.8f}));
    EXPECT_EQ(melee.GetParticle_startsize(), (Vector2{1.2f, 0.8f}));
    // Both cells change after their first reading, which shows that one getter holds on to its
    // result and the other reads the cell anew.
    melee.particle_startsize = melee.startsize_addspeed = "50*50";
    EXPECT_EQ(melee.GetParticle_startsize(), (Vector2{1.2f, 0.8f})) << "kept";
    EXPECT_EQ(melee.GetStartPartsize_addspeed(), (Vector2{0.5f, 0.5f})) << "read again";
    EXPECT_EQ(Parsed<CsvSkillNodeEffect>("offset", "5000&-2500").OffSet, (Vector2{0.5f, -0.25f}));
    const auto room = Parsed<CsvMapRoomConfigData>("wide", "40*3");
    EXPECT_EQ(room.GetRoomTypeMaxCount(MapRoomType::wide), 3);
    EXPECT_EQ(room.GetRoomTypeWidth(MapRoomType::Three), 0);

    Testing::ExpectedErrors single("projectile_orlpos = 150");
    // With one number missing, this pair is logged and filled up with 0, while the two below
    // throw. The node effect already throws in parsing, since OffSet is filled there.
    EXPECT_EQ(Parsed<CsvEmitter>("projectile_orlpos", "150").Projectile_orlpos(), (Vector2{1.5f, 0}));
    EXPECT_THROW(Parsed<CsvMeleeEffect>("startlifetime", "120").Getstartlifetime(), Error);
    EXPECT_THROW(Parsed<CsvSkillNodeEffect>("offset", "5000"), Error);
}

TEST_F(Rows, OfNodesListTheirShownRangesInDisplayOrder)
{
    const auto node = Parsed<CsvSkillNode>("rangeany,rangeany,node_type,damage,fan_angle,range,duration,atk_speed",
                                           "extra_1~2,hidden_0,33,7,30~90,,100,5~3");
    std::vector<std::string> shown;
    for (const RangeInt& range : node.props)
        shown.push_back(fmt::format("{} {}~{}", range.key, range.min, range.max));
    // A single number is a range from itself to itself, and 5~3 is put in order. The empty range
    // and the hidden 0 are not shown, and neither is fan_angle, whose range is still kept in its
    // member. Named columns come first in an order of their own, the extra ones after them.
    EXPECT_THAT(shown, ElementsAre("atk_speed 3~5", "duration 100~100", "damage 7~7", "extra 1~2"));
    EXPECT_EQ(node.range_fan_angle.max, 90);
    EXPECT_EQ(node.NodeType, 2);
}

TEST_F(Rows, OfPotionsParseTagsAndAlternatives)
{
    // The constructor takes its scale from this table, which is why Load comes first: 250 over an
    // exscale of 100 is 2.5.
    PutTable("PotionModifier.csv", "tid,exscale\n1,100");
    Load();
    const PotionModifierInfo mixed(1, 250, "3&(4|5)&6");
    EXPECT_EQ(mixed.value, 2.5f);
    // Plain tags and bracketed alternatives go to separate lists, and a list with nothing in it
    // stays null.
    EXPECT_THAT(*mixed.tags, ElementsAre(3, 6));
    EXPECT_THAT(*mixed.OrTags, ElementsAre(ElementsAre(4, 5)));

    const PotionModifierInfo fullWidth(1, 0, "（4|5）");
    EXPECT_FALSE(fullWidth.tags);
    EXPECT_THAT(*fullWidth.OrTags, ElementsAre(ElementsAre(4, 5)));
    EXPECT_FALSE(PotionModifierInfo(1, 0, "").OrTags);

    // A tag that is no number, an alternative without tags and a modifier without a row each
    // throw.
    EXPECT_THROW(PotionModifierInfo(1, 0, "(4|5)&x"), Error);
    EXPECT_THROW(PotionModifierInfo(1, 0, "|"), Error);
    EXPECT_THROW(PotionModifierInfo(2, 0, ""), Error);
}

TEST_F(Rows, OfTimedRewardsAreFoundInFileOrder)
{
    PutTable("TimeRelatedReward.csv", "id,exp\n10,1\n8,2\n15,3");
    Load();
    // The answer is the first row in the file whose id is above the time. For 7 that is 10,
    // although 8 would be nearer; for 10 itself it is 15.
    EXPECT_EQ(CsvTimeRelatedReward::GetAtTime(7)->id, 10);
    EXPECT_EQ(CsvTimeRelatedReward::GetAtTime(10)->id, 15);
    EXPECT_THROW(CsvTimeRelatedReward::GetAtTime(INT32_MAX), Error);
    Testing::ExpectedErrors late("for time 15");
    // No row lies above 15, which is logged and answered with a reward of nothing.
    EXPECT_EQ(CsvTimeRelatedReward::GetAtTime(15)->exp, 0);
}

TEST_F(Rows, OfWavesRaiseTheRarityStepByStep)
{
    const Ref<Player> player = Make<Player>();
    const auto drawn = [&](const char* weights, int32_t steps) {
        const auto wave = Parsed<CsvWeightLevelRelated>("low,medium,high", weights);
        return wave.GetRandomOneWithRarityUP(*player, steps);
    };
    // The weights are chosen so that the draw cannot change the outcome. With 0,9,9 and one step,
    // Medium rises to High and High stays there. A step also reaches a rarity of weight 0, and
    // five steps end at High.
    EXPECT_EQ(drawn("9,0,0", 0), SkillNodeRarity::Low);
    EXPECT_EQ(drawn("9,0,0", 1), SkillNodeRarity::Medium);
    EXPECT_EQ(drawn("0,9,9", 1), SkillNodeRarity::High);
    EXPECT_EQ(drawn("9,1,0", 5), SkillNodeRarity::High);
    EXPECT_THROW(drawn("9,0,0", -1), Error);
}

TEST_F(Rows, OfLevelsListTheEnemiesOfTheirFormations)
{
    Put("Assets/Configs/EnemyFormations/A.asset", "record",
        "EnemyFormations: [{ID: 5}, {ID: 3, Position: [1, 2]}, {ID: 5}]");
    Load();
    // The cell is read in groups of four. The x becomes 0, and the last group has three parts and
    // is dropped, so B is not looked up here.
    const auto level = Parsed<CsvLevel>("formations", "A&x&30&5&B&10&40");
    ASSERT_EQ(level.LevelTimeLines().size(), 1u);
    EXPECT_THAT(level.LevelTimeLines()[0], testing::FieldsAre("A", 0, 30, 5));
    // Enemy 5 stands twice in the formation and is listed once, at its first place.
    EXPECT_THAT(level.Enemys(), ElementsAre(5, 3));
    EXPECT_THAT([] { Parsed<CsvLevel>("formations", "B&0&1&1").Enemys(); }, FailsWith("\"B\""));
}

TEST_F(Rows, OfEndlessStagesBecomeLevels)
{
    Load();
    const auto stage = Parsed<CsvEndlessLevel>(
        "endless_type,endless_normal,endless_boss,hp_scale,duration,elite_fixed,elite_interval,boss,epic_boss",
        "Normal,1,2,100,600,7&8,50,30&1&60&2&90,80&1");
    const Ref<Player> player = Make<Player>();
    // After 9 or 19 waves the next is a tenth one and goes to endless_boss. With the
    // EndlessHpScale of 40 that Tables writes, 19 waves add 4 * 40 to the base of 100 and 20 waves
    // add 5 * 40.
    for (const auto& [waves, next, hpScale] : {std::tuple{9, 2, 100}, {10, 1, 100}, {19, 2, 260}, {20, 1, 300}}) {
        player->CurLevelCount = waves;
        EXPECT_EQ(stage.NextID(*player), next) << waves;
        EXPECT_EQ(CsvLevel().TransFromEndless(stage, *player).hp_scale, hpScale) << waves;
    }

    using testing::FieldsAre;
    const auto none = testing::IsEmpty();
    // The boss cell holds pairs that begin with the time, so 30&1 starts at 30, and the lone 90 at
    // its end is dropped. Normal and elite lines run from 0 to the duration of 600.
    EXPECT_THAT(CsvLevel().TransFromEndless(stage, *player).EndlessLevelTimeLines,
                ElementsAre(FieldsAre(MonsterType::Normal, none, 0, 0, 600, 0),
                            FieldsAre(MonsterType::Elite, ElementsAre(7, 8), 0, 0, 600, 50),
                            FieldsAre(MonsterType::Boss, none, 1, 30, 600, 600),
                            FieldsAre(MonsterType::Boss, none, 2, 60, 600, 600),
                            FieldsAre(MonsterType::EpicBoss, none, 1, 80, 600, 600)));

    const auto character = Parsed<CsvCharacter>("purchase,endless_extra", "1&2,101");
    EXPECT_THAT(character.AllPurchases(*player), ElementsAre(1, 2));
    player->EndlessMode = true;
    EXPECT_THAT(character.AllPurchases(*player), ElementsAre(1, 2, 101));
}

} // namespace
} // namespace Velmora

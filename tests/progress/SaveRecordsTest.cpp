/*
 * Checks the stored bytes and the reading rules of two save records, the lasting GameData and the
 * GameSaveData of a single run. The layout tests fill a record, encode it with SaveFiles and
 * compare the result with bytes built by hand from Raw, Stored and List, then decode those bytes
 * and encode them again. The hand-built bytes matter because a round trip alone would still pass
 * if writing and reading changed together, while existing saves became unreadable. The remaining
 * tests cover shorter old records, the order of a tree walk, volume steps and culture names.
 */
#include "ProgressTest.h"
#include "data/rows/CharacterRows.h"
#include "framework/records/WriteBuffer.h"
#include "progress/saves/GameDataManager.h"
#include "progress/saves/GameSaveData.h"
#include "progress/saves/SaveFiles.h"

namespace Velmora {
namespace {

using SaveRecordsTest = ProgressTest;

// Lays out expected bytes independently of the records' own Sync.
template <class... Values>
Bytes Raw(const Values&... values)
{
    WriteBuffer writer;
    (writer.Write(values), ...);
    return writer.Data();
}

// A present record with these fields.
template <class... Values>
Bytes Stored(const Values&... values)
{
    const Bytes body = Raw(values...);
    // The size counts the body alone, without the flag or the size itself. An absent record is
    // just the flag, so the tests write it as a plain false.
    return Raw(true, SizeOf(body), body);
}

// List() is present but empty, which differs from an absent list, a lone false. Dictionaries use
// the same form, with Raw(key, value) as the item.
template <class... Items>
Bytes List(const Items&... items)
{
    return Raw(true, int32_t{sizeof...(items)}, items...);
}

Ref<SkillNodeSaveData> Node(int32_t id, std::vector<Ref<SkillNodeSaveData>> children = {})
{
    const Ref<SkillNodeSaveData> node = Make<SkillNodeSaveData>();
    node->ID = id;
    node->Children = std::move(children);
    return node;
}

TEST_F(SaveRecordsTest, GameDataHasItsStoredLayout)
{
    GameData& data = GameData::I();
    data.GameLanguage = GameLanguage::Japanese;
    data.SEVolume = 0.25f;
    data.Resolution = GameResolution::W1280_H720;
    data.GameFps = GameFps::FPS30;
    // Clearing 2 after 3 must not lower what is kept: character 1 is expected with a 3 below.
    data.Clear(1, 3);
    data.Clear(1, 2);
    data.UnlockOrgan(11);
    data.UnlockDifficulty(12);
    data.DiscoverNode(13);
    data.UnlockEndlessDifficulty(14);
    data.AddEndlessReservePointByAchivement(15);
    data.SetFunModeBannedOrgans({16}, {17});
    data.UnlockDailyChallenge();
    data.GetCharacterData(1)->ReserveDic.Set(4, std::vector{Node(1)});
    // A reserve hands over its nodes once. Its key stays behind with an absent list, the Raw(4,
    // false) below.
    EXPECT_EQ(data.TakeReserve(1, 4).value().size(), 1U);
    EXPECT_FALSE(data.TakeReserve(1, 4));

    const Bytes characters = List(Raw(1, Stored(1, true, true, 3, List(Raw(4, false)))), //
                                  Raw(2, Stored(2, false, false, 0, List())));
    const Bytes expected =
        Stored(std::string("Archetto"), characters, false, true, 4, 0.5f, 0.25f, 2, List(11), List(12), List(13), 1.0f,
               3, 0, List(14), List(15), false, List(16), List(17), List(16, 17), true, false, true, 1, true, false);
    EXPECT_EQ(SaveFiles::Encode(data), expected);
    EXPECT_EQ(SaveFiles::Encode(*SaveFiles::Decode<GameData>(expected)), expected);
}

TEST_F(SaveRecordsTest, OldGameDataKeepsItsCharactersAndGainsTheNewOnes)
{
    // The record ends after its fifth value, and that of character 99 after its second. Decoding
    // must accept both, use defaults for what follows and append characters 1 and 2, which the
    // save lacks.
    const Bytes old = Stored(std::string("Archetto"), List(Raw(99, Stored(99, true))), true, false, 77);
    const Ref<GameData> data = SaveFiles::Decode<GameData>(old);
    EXPECT_THAT(data->CharacterDic.Keys(), testing::ElementsAre(99, 1, 2));
    EXPECT_TRUE(data->Punished && data->AutoEffectAlpha && data->ShowDamage);
    EXPECT_EQ(data->GameLanguage, GameLanguage::English) << "77 is no language";
    // A record opens with a name. This one has the name that the run save carries in the next
    // test, so it must not be read as GameData.
    EXPECT_ANY_THROW(SaveFiles::Decode<GameData>(Stored(std::string("Akali"))));
}

TEST_F(SaveRecordsTest, TheRunSaveHasItsStoredLayout)
{
    const Ref<GameSaveData> run = Make<GameSaveData>();
    run->CharacterID = 2;
    run->X = 1;
    run->PlayerGameData.emplace().GameType = GameType::Punish;
    run->PlayerGameData->Achievements = {8};
    run->PlayerGameData->GameElapsed = 1.5;
    run->Cell = 3;
    run->StoredCell = 4;
    run->PurchasedData = {{9, 1}, {5, 2}};
    run->Drand = DRandom(1);
    run->LevelID = 5;
    run->LevelCount = 6;
    // A null child is stored as a lone false and so keeps its place before node 7.
    run->BrainDatas = {Node(1, {nullptr, Node(7)})};
    run->NodeInventoryDatas = {Node(8)};
    run->NodeInventoryDatas[0]->Children.reset();
    run->PassLevelSkillNodeSelectChance = 7;
    run->LevelUpSkillNodeSelectChance = 8;
    run->Exp = 9;
    run->SummaryPhase = true;
    run->DailyChanllenge = true;
    run->DailyChallengeContent.emplace().DateTime = {123};
    run->DailyChallengeContent->Debuff = 10;

    const Bytes brain = Stored(1, 0, List(false, Stored(7, 0, List(), 0, -1, 0)), 0, -1, 0);
    // Purchases are expected as 9 before 5, in the order they were added and not by key. The bytes
    // of Drand come from its own encoder, so only their place is checked here.
    const Bytes expected =
        Stored(std::string("Akali"), 2, 1.0f, 0.0f, Stored(4, 0, List(8), 0, 1.5), 3, 4, List(Raw(9, 1), Raw(5, 2)),
               SaveFiles::Encode(*run->Drand), false, 5, 6, List(brain), List(Stored(8, 0, false, 0, -1, 0)), List(),
               false, 7, 8, List(), 9, 1, std::string("1.0.12"), false, -1, false, true, false, false, true,
               Stored(int64_t{123}, 0, 0, 10), false);
    EXPECT_EQ(SaveFiles::Encode(*run), expected);
    EXPECT_EQ(SaveFiles::Encode(*SaveFiles::Decode<GameSaveData>(expected)), expected);
}

// This is not level by level: a node's children are all visited before the walk descends into each
// of them in turn. After 2 and 3 it goes down through 4 to 5, and only then to 6, where a level
// order would give 6 before 5. The null child is skipped.
TEST_F(SaveRecordsTest, ATreeIsVisitedSiblingsFirst)
{
    std::vector<int32_t> order;
    Node(1, {Node(2, {Node(4, {Node(5)})}), nullptr, Node(3, {Node(6)})})
        ->Foreach([&](SkillNodeSaveData& node) { order.push_back(node.ID); }, true);
    EXPECT_THAT(order, testing::ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(SaveRecordsTest, EverySliderStepReadsBackAsItWasSet)
{
    // All eleven steps are tried, because a conversion that loses precision may go wrong at only
    // some of them.
    for (int32_t step = 0; step <= 10; ++step) {
        GameDataManager::I().SetMusicVolume(step);
        EXPECT_EQ(GameData::I().MusicVolume10(), step);
    }
}

TEST_F(SaveRecordsTest, TheLanguageFollowsTheExactCulture)
{
    // The separator may be _ or -, and an encoding or @ suffix is ignored. The region counts, so
    // zh-SG is not taken for zh-CN, and a culture without a match, such as pt-BR, gives English.
    EXPECT_EQ(GameData::LanguageOfCulture("zh_CN.UTF-8"), GameLanguage::Chinese_Simplified);
    EXPECT_EQ(GameData::LanguageOfCulture("zh-SG"), GameLanguage::Chinese_Traditional);
    EXPECT_EQ(GameData::LanguageOfCulture("de_DE@euro"), GameLanguage::Germany);
    EXPECT_EQ(GameData::LanguageOfCulture("pt-BR"), GameLanguage::English);
}

} // namespace
} // namespace Velmora

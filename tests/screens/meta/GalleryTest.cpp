/*
 * Walks the gallery and the achievement reward screen by taps and hotkeys, and compares what is
 * shown with the tables and the saved progress. The gallery tests rely on a selection that starts
 * at index 0 and moves by relative steps, so grid index and table order have to agree. The reward
 * tests differ in the second argument of ShowUI: with null the last confirmation leads back to the
 * title, with an ended player it starts another run like that player's. Where a test changes
 * progress or table rows, it does so before opening the screen.
 */
#include "screens/ScreenTest.h"

#include "actors/ActorFactory.h"
#include "data/CsvManager.h"
#include "data/rows/MetaRows.h"
#include "data/rows/NodeRows.h"
#include "data/text/LocalizeRows.h"
#include "progress/Player.h"
#include "progress/achievements/Achievement.h"
#include "progress/achievements/AchievementManager.h"
#include "progress/daily/DailyChallengeManager.h"
#include "screens/gallery/UIGallery.h"
#include "screens/unlocks/UIAchievementReward.h"

namespace Velmora {
namespace {

using GalleryTest = ScreenTest;

TEST_F(GalleryTest, ShowsOrgansByRarityAndHidesLockedOnes)
{
    Tap("UIStartGame/CollectionBtn");
    ExpectTidy("UIGallery");
    // The text at the first level is kept so that the text two levels further can be shown to
    // differ from it. The left arrow is hidden at the first level and the right arrow at the
    // third.
    const std::string plain = Read("UIGallery/SkillNodeInfoUnit");
    EXPECT_FALSE(Shown("SkillNodeLvCtrlObj/LeftArrow"));
    Tap("SkillNodeLvCtrlObj/RightArrow");
    Tap("SkillNodeLvCtrlObj/RightArrow");
    EXPECT_FALSE(Shown("SkillNodeLvCtrlObj/RightArrow"));
    EXPECT_NE(Read("UIGallery/SkillNodeInfoUnit"), plain);

    UIGallery& gallery = Require(UIManager::I().GetUIContent<UIGallery>());
    // The gallery starts on its first organ, and one step per row keeps the selection on the row
    // under test. If the gallery listed organs in another order than this table, a locked row
    // would be compared with the view of a different organ.
    for (const auto& [id, row] : CsvManager::I().GetSKillNodeBasics()) {
        const bool known = GameData::I().IsNodeDiscovered(id);
        EXPECT_EQ(Shown("UIGallery/SkillNodeInfoUnit"), known) << id;
        EXPECT_EQ(Shown("UIGallery/LockedInfoObj"), !known) << id;
        if (row->icon == "deep_lung")
            ExpectTidy("UIGallery", "Locked");
        // After the last row this asks for a step beyond the end, which does no harm because no
        // check follows it.
        gallery.MoveCurOrganSel(1);
    }
}

TEST_F(GalleryTest, MovesStopAtTheEdgesAndEachPageKeepsItsSelection)
{
    // Achievement 1 is the first entry of the page, so finishing it makes the icon appear as soon
    // as the page opens.
    AchievementManager::I().GetAchievement(1)->Finish();
    UIGallery& gallery = OpenScreen<UIGallery>("UIGallery");
    gallery.ShowUI();
    Press(HotkeyDefine::MoveRight);
    // The selection is in the top row, so this key must change nothing. The organ index of 1 at
    // the end of the test covers both presses.
    Press(HotkeyDefine::MoveUp);
    Tap("UIGallery/AchievementPageBtn");
    EXPECT_TRUE(Shown("AchievementInfoUnit/IconImg"));
    ExpectTidy("UIGallery", "Achievements");

    const int32_t last = static_cast<int32_t>(CsvManager::I().GetCsvAchievements().Size()) - 1;
    // Goes to the end of the last row but one, counting five to a row. With 23 entries last is 22
    // and 22 % 5 is 2, so the step is 19; a plain step down would give 24, which does not exist,
    // and the selection has to stop at 22. The arithmetic needs a selection still at 0 and at
    // least six achievements.
    gallery.MoveCurAchievementSel(last - last % 5 - 1);
    Press(HotkeyDefine::MoveDown);
    EXPECT_EQ(gallery.CurAchievementIndex, last);
    EXPECT_FALSE(Shown("AchievementInfoUnit/IconImg"));
    Press(HotkeyDefine::PageLeft);
    EXPECT_EQ(gallery.CurType(), UIGallery::ContentType::Organ);
    // The organ index was set before the visit to the other page, so finding it unchanged shows
    // that the two pages do not share one selection.
    EXPECT_EQ(gallery.CurOrganIndex, 1);
}

TEST_F(GalleryTest, AnAchievementWithoutARecordShowsAsLocked)
{
    // A row whose class the game does not know, after a finished one: the statistics keep no record of it.
    AchievementManager::I().GetAchievement(1)->Finish();
    CsvManager& tables = CsvManager::I();
    const int32_t id = 987654;
    // Copying row 1 fills the remaining fields with usable values. Only the id and the script are
    // changed, and the id must match the key the row is stored under.
    CsvAchievement& row =
        tables.CsvAchievementDic.Set(id, std::make_shared<CsvAchievement>(tables.CsvAchievementDic.At(1)));
    row.id = id;
    row.script = "UnknownAchievement";
    // The localized texts sit in a table of their own, which needs an entry under the new id as
    // well.
    tables.CsvLocalizeAchievementDic.Set(id,
                                         std::make_shared<CsvLocalizeContent>(tables.CsvLocalizeAchievementDic.At(1)));
    // This is the premise of the test: with a record present the checks below would prove nothing,
    // so a failure stops here.
    ASSERT_EQ(AchievementManager::I().GetAchievement(id), nullptr);

    UIGallery& gallery = OpenScreen<UIGallery>("UIGallery");
    gallery.ShowUI();
    Tap("UIGallery/AchievementPageBtn");
    EXPECT_TRUE(Shown("AchievementInfoUnit/IconImg"));
    const int32_t last = static_cast<int32_t>(tables.GetCsvAchievements().Size()) - 1;
    // The new row is expected at the end of the table. The step is relative, so it lands on that
    // row only because the selection is still at 0.
    gallery.MoveCurAchievementSel(last);
    ASSERT_EQ(gallery.CurAchievementIndex, last);
    EXPECT_FALSE(Shown("AchievementInfoUnit/IconImg"));
    EXPECT_TRUE(Shown("AchievementInfoUnit/LockedObj"));
    // The same state is checked twice, in the detail panel above and in the row's own cell of the
    // grid.
    EXPECT_TRUE(Shown(fmt::format("AchievementScrollRect/Content/[{}]/LockedObj", last)));
    EXPECT_FALSE(Shown(fmt::format("AchievementScrollRect/Content/[{}]/IconImg", last)));
}

TEST_F(GalleryTest, RevealsEachKindOfRewardAndReturnsToTheTitleOnEveryVisit)
{
    // TryAdd leaves an existing entry alone, so each type keeps the id of the first row that has
    // it. Every kind is thereby revealed once, without going through the whole table.
    OrderedMap<AchievementReward, int32_t> firstOfKind;
    for (const auto& [id, row] : CsvManager::I().GetCsvAchievementRewards())
        firstOfKind.TryAdd(row->type, id);
    std::vector<int32_t> rewards;
    for (const auto& [type, id] : firstOfKind)
        rewards.push_back(id);
    // The value of a character reward is the id of the character, so this reveal meets one that is
    // already unlocked. At also requires the table to hold such a reward.
    GameData::I().UnlockCharacter(
        CsvManager::I().GetCsvAchievementRewards().At(firstOfKind.At(AchievementReward::Character)).value);

    // The inner braces make a list that holds one id, not a list of that length. The second,
    // shorter visit shows that nothing is left over from the first.
    for (const std::vector<int32_t>& visit : {rewards, {rewards.front()}}) {
        UIManager::I().HideAllUIContent();
        OpenScreen<UIAchievementReward>("UIAchievementReward").ShowUI(visit, nullptr);
        for (const int32_t id : visit) {
            // The name must still be that of the current reward afterwards. If this press counted,
            // the screen would be one reward ahead of the loop.
            Press(HotkeyDefine::Confirm); // too early to count
            EXPECT_EQ(Read("UIAchievementReward/RewardNameText"),
                      CsvManager::I().GetCsvAchievementRewards().At(id).rewardname());
            // The confirm button appears after a delay, so the tap has to wait for it.
            Session().Await("UIAchievementReward/MobileConfirm", 2);
            ExpectTidy("UIAchievementReward", std::to_string(id));
            Tap("UIAchievementReward/MobileConfirm");
        }
        EXPECT_FALSE(Shown("UIAchievementReward"));
        EXPECT_TRUE(Shown("UIStartGame"));
    }
}

TEST_F(GalleryTest, ARetryAfterTheRewardsRepeatsTheDailyRun)
{
    ActorFactory::I().CreateActor(102, 0, 0);
    // This reference keeps the ended player alive after the current player is set to null below.
    const Ref<Player> ended = Player::GetPlayer();
    ended->CharacterID = 2;
    ended->PlayerGameData.Difficulty = Difficulty::Daily;
    ended->DailyChallenge = true;
    // A fixed date gives the challenge a day that can be recognised: the new run must carry this
    // one over and not take the current day.
    ended->DailyChallengeContent = DailyChallengeManager::I().RandomChallengeContent(DateTime::FromDate(2026, 3, 1));
    // With no current player left, the player found after the tap can only come from the retry.
    Player::SetPlayer(nullptr);

    OpenScreen<UIAchievementReward>("UIAchievementReward").ShowUI({500}, ended);
    Tap("UIAchievementReward/MobileConfirm");
    // A null player would pass this check too; the two lines below are what need a real new
    // player.
    EXPECT_NE(Player::GetPlayer(), ended);
    EXPECT_EQ(Player::I().CharacterID, 2);
    EXPECT_EQ(Player::I().DailyChallengeContent->DateTime, ended->DailyChallengeContent->DateTime);
}

} // namespace
} // namespace Velmora

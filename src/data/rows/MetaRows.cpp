/*
 * Binds the tables for achievements, tutorials, glossary terms and audio, and fetches their texts
 * from separate localization tables by the row's own id. The rows hold only ids and settings, so
 * each text getter looks its text up again when called. An achievement's description also needs
 * the live achievement from AchievementManager.
 */
#include "data/rows/MetaRows.h"

#include "data/CsvManager.h"
#include "data/csv/CsvCells.h"
#include "data/csv/CsvColumns.h"
#include "data/text/LocalizeRows.h"
#include "progress/achievements/Achievement.h"
#include "progress/achievements/AchievementManager.h"

namespace Velmora {

void CsvAchievement::Bind(CsvColumns& columns)
{
    columns.Add("id", id);
    columns.Add("script", script);
    columns.Add("icon", icon);
    columns.Add("rewards", rewards);
    columns.ReadOnly({"name", "desc"});
}

const std::string& CsvAchievement::name() const
{
    return RowTexts(CsvManager::I().CsvLocalizeAchievementDic, id, "CsvAchievement").GetContent("name");
}

// Returned by value because the text is put together on each call, which keeps the number current.
// A text such as Win [value] battles with a statistic of 12 reads Win 12 battles.
std::string CsvAchievement::desc() const
{
    const CsvLocalizeContent& texts = RowTexts(CsvManager::I().CsvLocalizeAchievementDic, id, "CsvAchievement");
    // A row whose class is unknown has no achievement.
    const Achievement* achievement = AchievementManager::I().GetAchievement(id);
    // Without an achievement object the description still appears, with 0 as its number.
    const int32_t statistic = achievement ? achievement->StatValue() : 0;
    return CsvCells::ReplaceAll(texts.GetContent("desc"), "[value]", std::to_string(statistic));
}

void CsvAchievementReward::Bind(CsvColumns& columns)
{
    columns.Add("id", id);
    columns.Add("type", type);
    columns.Add("value", value);
    columns.ReadOnly({"rewardname"});
}

const std::string& CsvAchievementReward::rewardname() const
{
    return RowTexts(CsvManager::I().CsvLocalizeAchievementRewardDic, id, "CsvAchievementReward")
        .GetContent("rewardname");
}

void CsvTutorial::Bind(CsvColumns& columns)
{
    columns.Add("id", id);
    columns.Add("mobile_pages", mobile_pages);
    // Here pages is a method that returns mobile_pages, so the table must fill that column
    // instead.
    columns.ReadOnly({"name", "pages"});
}

const std::string& CsvTutorial::name() const
{
    return RowTexts(CsvManager::I().CsvLocalizeTutorialDic, id, "CsvTutorial").GetContent("name");
}

void CsvTutorialContent::Bind(CsvColumns& columns)
{
    columns.Add("id", id);
    columns.Add("type", type);
    columns.ReadOnly({"res", "content"});
}

// The picture's name comes from the localization table, so a new page needs a row there as well as
// in its own table.
const std::string& CsvTutorialContent::res() const
{
    return RowTexts(CsvManager::I().CsvLocalizeTutorialContentDic, id, "CsvTutorialContent").GetContent("res");
}

const std::string& CsvTutorialContent::content() const
{
    return RowTexts(CsvManager::I().CsvLocalizeTutorialContentDic, id, "CsvTutorialContent").GetContent("content");
}

// The row itself carries nothing but its key; both texts are found through it.
void CsvTerm::Bind(CsvColumns& columns)
{
    columns.Add("tid", tid);
    columns.ReadOnly({"name", "desc"});
}

const std::string& CsvTerm::name() const
{
    return RowTexts(CsvManager::I().CsvLocalizeTermDic, tid, "CsvTerm").GetContent("name");
}

const std::string& CsvTerm::desc() const
{
    return RowTexts(CsvManager::I().CsvLocalizeTermDic, tid, "CsvTerm").GetContent("desc");
}

void CsvAudio::Bind(CsvColumns& columns)
{
    columns.Add("id", id);
    columns.Add("type", type);
    columns.Add("res", res);
}

} // namespace Velmora

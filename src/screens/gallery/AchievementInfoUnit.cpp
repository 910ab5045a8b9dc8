/*
 * Fills the achievement card from a table row, with the names of its rewards one to a line.
 */
#include "screens/gallery/AchievementInfoUnit.h"

#include "data/CsvManager.h"
#include "data/rows/MetaRows.h"
#include "engine/ui/Text.h"
#include "screens/gallery/AchievementIcon.h"

namespace Velmora {

void AchievementInfoUnit::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("Icon", Icon);
    fields.Required("AchievementNameText", AchievementNameText);
    fields.Required("AchievementDescText", AchievementDescText);
    fields.Required("RewardNameText", RewardNameText);
}

void AchievementInfoUnit::ShowData(const CsvAchievement& row)
{
    // The row has to be set first, because RefreshLocked reads its id from the icon.
    Icon->SetAchievement(row);
    Icon->RefreshLocked();
    AchievementNameText->SetText(row.name());
    AchievementDescText->SetText(row.desc());

    std::string names;
    for (const int32_t id : row.rewards)
        if (const CsvAchievementReward* reward = CsvManager::I().GetCsvAchievementReward(id))
            names += reward->rewardname() + "\n";
    // Rewards without a table row are skipped. With none left the text is emptied, which clears
    // the names of the achievement shown before.
    RewardNameText->SetText(names);
}

} // namespace Velmora

#pragma once

#include "shell/Prelude.h"
#include "ui/UIContent.h"

namespace Engine {
class Text;
}

namespace Velmora {

class AchievementIcon;
class CsvAchievement;

// The card that tells what an achievement asks for and what it unlocks.
class AchievementInfoUnit final : public UIContent {
public:
    void ShowData(const CsvAchievement& row);

    void Bind(Fields& fields) override;

private:
    Ref<AchievementIcon> Icon;
    Ref<Text> AchievementNameText;
    Ref<Text> AchievementDescText;
    Ref<Text> RewardNameText;
};

} // namespace Velmora

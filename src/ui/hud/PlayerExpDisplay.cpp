/*
 * Redraws level, text and bar from the player's present state on each experience gain or level-up.
 * The event arguments go unused, so another actor's level-up merely repeats the same picture.
 */
#include "ui/hud/PlayerExpDisplay.h"

#include "data/CsvManager.h"
#include "data/rows/CharacterRows.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "ui/Widgets.h"

namespace Velmora {

void PlayerExpDisplay::Bind(Fields& fields)
{
    fields.Required("ExpImg", ExpImg);
    fields.Required("LevelText", LevelText);
    fields.Required("ExpText", ExpText);
    fields.Required("LevelMaxObj", LevelMaxObj);
}

void PlayerExpDisplay::OnCreate()
{
    EventHub::I().OnPlayerGetExp.Add(this, [this](int) { ShowData(); });
    EventHub::I().OnActorLevelUp.Add(this, [this](Actor&, int) { ShowData(); });
}

void PlayerExpDisplay::ShowData()
{
    const Player* player = Player::GetPlayer();
    if (!player)
        return;
    LevelText->SetText(std::to_string(player->Level));
    const bool max = PlayerManager::I().CheckLevelMax();
    LevelMaxObj->SetActive(max);
    ExpText->Owner().SetActive(!max);
    if (max) {
        ExpImg->fillAmount = 1;
        return;
    }
    // The table holds running totals. With 100 in the previous row, 250 in this one and Exp at
    // 160, the text reads 160/250 and the bar shows 60 / 150 = 0.4. Without a previous row the
    // stretch starts at 0.
    const CsvExp* previous = CsvManager::I().GetLvExp(player->Level - 1);
    const int from = previous ? previous->exp : 0;
    const int to = Require(CsvManager::I().GetLvExp(player->Level)).exp;
    ExpText->SetText(fmt::format("{0}/{1}", player->Exp, to));
    ExpImg->fillAmount =
        to > from ? Clamp01(static_cast<float>(player->Exp - from) / static_cast<float>(to - from)) : 1;
}

} // namespace Velmora

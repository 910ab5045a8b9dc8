/*
 * Shows the frame rate and changes the running game at the click of a button. The cheats act on
 * the current player or on the achievement manager, which they look up anew at each click, so the
 * panel keeps no pointer to a run that may end. Those that need a player do nothing without one.
 * The two cheats that make organs are defined in a source file of their own.
 */
#include "shell/dev/DebugPanel.h"

#include "data/CsvManager.h"
#include "engine/ui/Image.h"
#include "progress/Player.h"
#include "progress/achievements/Achievement.h"
#include "progress/achievements/AchievementManager.h"
#include "progress/saves/GameSaveManager.h"
#include "shell/dev/TypedNumber.h"

namespace Velmora {

namespace {

constexpr float ReadOutSeconds = 0.5f;

// The button is black while the cheat is on.
void Flip(bool& cheat, Button& button)
{
    // The flag on the player is the only record of the state, and the colour is set from it after
    // the change. A new player's flags may therefore differ from the colour until the next click.
    cheat = !cheat;
    Require(button.Owner().Get<Image>()).color = cheat ? Color::Black : Color::White;
}

} // namespace

void DebugPanel::Bind(Fields& fields)
{
    Behaviour::Bind(fields);
    fields.Required("FPSText", FPSText);
    fields.Optional("FuncBtnObj", FuncBtnObj);
    fields.Optional("IDInput", IDInput);
    fields.Optional("SecInput", SecInput);
    fields.Optional("ShowHideBtn", ShowHideBtn);
    fields.Optional("AddSkillBtn", AddSkillBtn);
    fields.Optional("GetNewSkillNodeBtn", GetNewSkillNodeBtn);
    fields.Optional("RandomTest", RandomTest);
    fields.Optional("PlayerIsGod", PlayerIsGod);
    fields.Optional("PlayerDamageInfinityBtn", PlayerDamageInfinityBtn);
    fields.Optional("PlayerDamage1Btn", PlayerDamage1Btn);
    fields.Optional("AllAchievementBtn", AllAchievementBtn);
    fields.Optional("AchievementBtn", AchievementBtn);
    fields.Optional("ResetAchievementBtn", ResetAchievementBtn);
}

void DebugPanel::OnCreate()
{
    // All buttons are optional in Bind, so an absent one is skipped here. A handler that uses its
    // own button can then rely on it, since nothing else in this class calls it.
    const auto wire = [this](Button* button, void (DebugPanel::*cheat)()) {
        if (button)
            button->OnClick() += Handler(this, cheat);
    };
    wire(ShowHideBtn, &DebugPanel::ClickShowHideBtn);
    wire(AddSkillBtn, &DebugPanel::AddSkill);
    wire(GetNewSkillNodeBtn, &DebugPanel::GetNewSkillNode);
    wire(RandomTest, &DebugPanel::ClickRandomTest);
    wire(PlayerIsGod, &DebugPanel::PlayerIsGodMode);
    wire(PlayerDamageInfinityBtn, &DebugPanel::PlayerDamageInfinity);
    wire(PlayerDamage1Btn, &DebugPanel::PlayerDamage1);
    wire(AllAchievementBtn, &DebugPanel::AllAchievement);
    wire(AchievementBtn, &DebugPanel::ClickAchievementBtn);
    wire(ResetAchievementBtn, &DebugPanel::ClickResetAchievementBtn);
    Owner().SetActive(false);
}

void DebugPanel::OnFrame()
{
    const float frameTime = Time::Delta();
    elapsed += frameTime;
    // A frame time of zero would divide by zero, so the read-out waits for the next frame in which
    // time passes.
    if (elapsed > ReadOutSeconds && frameTime > 0) {
        // The remainder is carried over, which keeps the average interval at half a second: 0.49
        // plus a frame of 0.02 leaves 0.01 and shows 50. The number is the rate of this one frame,
        // not an average.
        elapsed -= ReadOutSeconds;
        FPSText->SetText(std::to_string(ToInt(1 / frameTime)));
    }
}

void DebugPanel::ClickShowHideBtn()
{
    FuncBtnObj->SetActive(!FuncBtnObj->IsActive());
}

void DebugPanel::PlayerIsGodMode()
{
    if (Player* player = Player::GetPlayer())
        Flip(player->GodMode, *PlayerIsGod);
}

void DebugPanel::PlayerDamageInfinity()
{
    if (Player* player = Player::GetPlayer())
        Flip(player->DamageInfinity, *PlayerDamageInfinityBtn);
}

void DebugPanel::PlayerDamage1()
{
    if (Player* player = Player::GetPlayer())
        Flip(player->Damage1, *PlayerDamage1Btn);
}

void DebugPanel::AllAchievement()
{
    AchievementManager& manager = AchievementManager::I();
    for (const auto& [id, row] : CsvManager::I().CsvAchievementDic) {
        Achievement* achievement = manager.GetAchievement(id);
        if (achievement && !achievement->Finished)
            manager.FinishAchievement(*achievement);
    }
    // Rewards are asked for once, after the whole table has been gone through.
    manager.TryGetReward();
}

void DebugPanel::ClickAchievementBtn()
{
    const std::optional<int32_t> id = TypedNumber(*IDInput);
    // Text that is no number, or an id that the table lacks, ends the click before the manager is
    // touched.
    if (!id || !CsvManager::I().GetCsvAchievement(*id))
        return;
    AchievementManager& manager = AchievementManager::I();
    if (Achievement* achievement = manager.GetAchievement(*id))
        manager.FinishAchievement(*achievement);
    manager.TryGetReward();
}

void DebugPanel::ClickResetAchievementBtn()
{
    AchievementManager& manager = AchievementManager::I();
    for (const auto& [id, row] : CsvManager::I().CsvAchievementDic) {
        Achievement* achievement = manager.GetAchievement(id);
        if (achievement && achievement->Finished)
            manager.ClearAchievement(*achievement);
    }
}

void DebugPanel::ClickRandomTest()
{
    if (!Player::GetPlayer())
        return;
    // Each trip records what the last one recovered, so a small loss per trip adds up over the
    // hundred and becomes easy to see.
    for (int trip = 0; trip < 100; ++trip) {
        GameSaveManager::I().RecordPlayer();
        GameSaveManager::I().RecoverPlayer();
    }
}

} // namespace Velmora

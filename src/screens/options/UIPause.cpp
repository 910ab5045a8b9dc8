/*
 * Runs the pause menu, which leads to the gallery, settings and tutorial, and gives up or leaves
 * the run after a confirmation. ShowUI stores whether a battle is going on, and both ways out
 * branch on that flag. Pointer and direction keys meet in Select, so the confirm key acts on the
 * button that was last pointed at or stepped to.
 */
#include "screens/options/UIPause.h"

#include "actors/ActorManager.h"
#include "data/text/Localize.h"
#include "progress/Player.h"
#include "screens/common/MoveKeys.h"
#include "screens/common/OpenScreen.h"
#include "screens/gallery/UIGallery.h"
#include "screens/options/UISetting.h"
#include "screens/start/UIStartGame.h"
#include "screens/tutorial/UITutorial.h"
#include "shell/EventHub.h"
#include "shell/OpManagerExt.h"
#include "ui/UIExt.h"
#include "ui/UIUtils.h"
#include "ui/audio/SoundManager.h"
#include "ui/hud/UICombatStage.h"
#include "ui/widgets/VelmoraButton.h"

namespace Velmora {

void UIPause::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("ContinueBtn", ContinueBtn);
    fields.Required("GalleryBtn", GalleryBtn);
    fields.Required("SettingBtn", SettingBtn);
    fields.Required("TutorialBtn", TutorialBtn);
    fields.Required("GiveUpBtn", GiveUpBtn);
    fields.Required("ReturnToMainBtn", ReturnToMainBtn);
    fields.Required("BtnsTrans", BtnsTrans);
}

void UIPause::OnCreate()
{
    UIMain::OnCreate();
    OpManagerExt::AddClickOp(*ContinueBtn, [this] { CloseUI(); });
    OpManagerExt::AddClickOp(*GalleryBtn, [] { OpenScreen<UIGallery>("UIGallery").ShowUI(); });
    OpManagerExt::AddClickOp(*SettingBtn, [] { OpenScreen<UISetting>("UISetting").ShowUI(); });
    OpManagerExt::AddClickOp(*TutorialBtn, [] { OpenScreen<UITutorial>("UITutorial").ShowUI(); });
    OpManagerExt::AddClickOp(*GiveUpBtn, Handler(this, &UIPause::OnClickGiveUpBtn));
    OpManagerExt::AddClickOp(*ReturnToMainBtn, Handler(this, &UIPause::OnClickReturnToMainBtn));

    m_buttons = BtnsTrans->GetAllInChildren<VelmoraButton>();
    for (const Ref<VelmoraButton>& button : m_buttons)
        button->Action_OnPointerEnter = [this](VelmoraButton& entered, const PointerEvent&) { Select(entered); };
    UIUtils::SetButtonLinearNavigation(NavigationMode::Vertical, true,
                                       std::vector<Button*>(m_buttons.begin(), m_buttons.end()));

    MoveKeys::Bind(
        *this, [this](InputDirection direction) { OnDirectionMove(direction); }, MoveKeys::Vertical);
    // Runs the click handler of the selected button, so key and click do the same thing. ShowUI
    // must have selected a button before.
    AddHotkeyButtonOp(
        HotkeyDefine::Confirm, [this] { CurSelBtn->OnClick()(); }, false);
    AddHotkeyButtonOp(
        HotkeyDefine::Escape, [this] { CloseUI(); }, true);
}

void UIPause::ShowUI(bool inBattle)
{
    InBattle = inBattle;
    Select(*ContinueBtn);
}

void UIPause::CloseUI()
{
    UIMain::CloseUI();
    // The music volume is restored just when the combat screen exists and is active; the pointer
    // is null if there is none.
    if (const UICombatStage* hud = UIManager::I().GetUIContent<UICombatStage>(); hud && hud->Owner().IsActive())
        SoundManager::I().SetBgmVolumeRecover();
}

void UIPause::Select(VelmoraButton& button)
{
    CurSelBtn = &button;
    button.Select();
}

void UIPause::OnDirectionMove(InputDirection direction)
{
    const SceneObject* pointed = UIExt::GetCurrentPointerObj();
    // While the pointer rests on one of the menu's buttons it decides the selection, and the keys
    // are ignored.
    if (!ListContains(MoveKeys::Vertical, direction) || (pointed && pointed->Parent() == BtnsTrans))
        return;
    const int count = SizeOf(m_buttons);
    // Going up adds count - 1, which avoids a negative operand. With 6 buttons, up from 0 gives 5,
    // and up from 3 gives 8 % 6 = 2.
    const int step = direction == InputDirection::Down ? 1 : count - 1;
    Select(*m_buttons[(IndexOf(m_buttons, CurSelBtn) + step) % count]);
}

void UIPause::OnClickGiveUpBtn()
{
    UIExt::ShowGeneralConfirmReturn(
        Localize("放弃游戏提示"), [this] { GiveUpGame(); }, nullptr);
}

// In a battle the run ends through the player's death. Outside one the result is announced
// directly, and it is a win only in endless mode with at least EndlessBasicLevelCount levels
// finished.
void UIPause::GiveUpGame()
{
    UIManager::I().HideAllUIContent();
    Player& player = Player::I();
    if (InBattle)
        return ActorManager::I().ForceDie(player);
    const bool win = player.EndlessMode && player.CurFinishedLevelCount() >= Player::EndlessBasicLevelCount;
    EventHub::I().NotifyBattleResult(win, true);
}

void UIPause::OnClickReturnToMainBtn()
{
    UIExt::ShowGeneralConfirmReturn(
        Localize("返回主界面提示"), [this] { ReturnToMain(); }, nullptr);
}

// The battle is stopped before the game, and the player is cleared after both notices, so that
// their receivers can still reach it. The start screen opens last, or HideAllUIContent would hide
// it too.
void UIPause::ReturnToMain()
{
    if (InBattle)
        EventHub::I().NotifyManuallyStopBattle();
    EventHub::I().NotifyManuallyStopGame();
    Player::SetPlayer(nullptr);
    UIManager::I().HideAllUIContent();
    OpenScreen<UIStartGame>("UIStartGame").ShowUI();
}

} // namespace Velmora

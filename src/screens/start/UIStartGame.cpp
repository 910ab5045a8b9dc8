/*
 * Runs the title screen, from which a run is started or resumed and the side screens are opened.
 * ShowUI reads the save data and the unlock flag to decide which buttons appear. Hovering, the
 * direction keys and ShowUI all select through SetCurSelBtn, whose record of the current and
 * previous button drives Neighbour and the confirm key. The daily challenge is the asynchronous
 * path: a wait window, a data load and a short routine lead to its screen, and one shared flag per
 * request can stop them.
 */
#include "screens/start/UIStartGame.h"

#include "battlefield/MapSceneManager.h"
#include "data/assets/AssetManager.h"
#include "data/text/Localize.h"
#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/ui/Text.h"
#include "engine/ui/pointer/EventSystem.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "progress/daily/DailyChallengeManager.h"
#include "progress/saves/GameData.h"
#include "progress/saves/GameSaveData.h"
#include "progress/saves/GameSaveManager.h"
#include "screens/common/MoveKeys.h"
#include "screens/common/OpenScreen.h"
#include "screens/contact/UIContactUs.h"
#include "screens/daily/UIDailyChallenge.h"
#include "screens/dialogs/UIGeneralConfirmWindow.h"
#include "screens/ending/UISummary.h"
#include "screens/gallery/UIGallery.h"
#include "screens/newrun/UISelectCharacter.h"
#include "screens/options/UISetting.h"
#include "screens/rewards/RewardFlow.h"
#include "screens/tutorial/UITutorial.h"
#include "shell/EventHub.h"
#include "shell/GameVersion.h"
#include "shell/OpManagerExt.h"
#include "ui/UIExt.h"
#include "ui/UIUtils.h"
#include "ui/audio/SoundManager.h"
#include "ui/widgets/VelmoraButton.h"

namespace Velmora {

namespace {

// Time for the platform to deliver the player's nickname.
constexpr float NicknameWaitSeconds = 2;

void OpenCharacterSelection()
{
    OpenScreen<UISelectCharacter>("UISelectCharacter").ShowUI();
}

} // namespace

void UIStartGame::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("StartOrContinueBtn", StartOrContinueBtn);
    fields.Required("MenuBtn", MenuBtn);
    fields.Required("CollectionBtn", CollectionBtn);
    fields.Required("StartNewBtn", StartNewBtn);
    fields.Required("TutorialBtn", TutorialBtn);
    fields.Required("ContactUsBtn", ContactUsBtn);
    fields.Required("DailyChallengeBtn", DailyChallengeBtn);
    fields.Required("StartOrContinueAni", StartOrContinueAni);
    fields.Required("MenuAni", MenuAni);
    fields.Required("CollectionAni", CollectionAni);
    fields.Required("StartNewAni", StartNewAni);
    fields.Required("TutorialAni", TutorialAni);
    fields.Required("ContactUsAni", ContactUsAni);
    fields.Required("DailyChallengeAni", DailyChallengeAni);
    fields.Required("VersionText", VersionText);
    fields.Required("StartObj", StartObj);
    fields.Required("ContinueObj", ContinueObj);
    fields.Required("StartNewObj", StartNewObj);
    fields.Required("DailyChallengeObj", DailyChallengeObj);
    fields.Required("AgeTipBtn", AgeTipBtn);
}

void UIStartGame::OnCreate()
{
    UIMain::OnCreate();
    VersionText->SetText(fmt::format("Version {}", GameVersion::BuildVer));

    // Gives a button its click and makes hovering select it, so pointer and keys share one
    // highlight. AgeTipBtn gets only a click, so hovering over it leaves the selection alone.
    const auto bind = [this](VelmoraButton& button, Operation<> click) {
        OpManagerExt::AddClickOp(button, std::move(click));
        button.Action_OnPointerEnter = [this](VelmoraButton& entered, const PointerEvent&) { SetCurSelBtn(entered); };
    };
    bind(*StartOrContinueBtn, Handler(this, &UIStartGame::OnClickStartOrContinueBtn));
    bind(*StartNewBtn, Handler(this, &UIStartGame::OnClickStartNewBtn));
    bind(*DailyChallengeBtn, Handler(this, &UIStartGame::ShowDailyChallenge));
    bind(*MenuBtn, [] { OpenScreen<UISetting>("UISetting").ShowUI(); });
    bind(*CollectionBtn, [] { OpenScreen<UIGallery>("UIGallery").ShowUI(); });
    bind(*ContactUsBtn, [] { OpenScreen<UIContactUs>("UIContactUs").ShowUI(); });
    bind(*TutorialBtn, [] { OpenScreen<UITutorial>("UITutorial").ShowUI(); });
    OpManagerExt::AddClickOp(*AgeTipBtn, Handler(this, &UIStartGame::ShowAgeTps));

    // This is the order in which left and right step through the row. StartNewBtn and
    // DailyChallengeBtn have no position in it, so Neighbour handles them by name.
    TopBtns = {StartOrContinueBtn, MenuBtn, ContactUsBtn, TutorialBtn, CollectionBtn};
    UIUtils::SetButtonLinearNavigation(NavigationMode::Horizontal, true,
                                       std::vector<Button*>(TopBtns.begin(), TopBtns.end()));
    MoveKeys::Bind(*this, [this](InputDirection direction) { OnDirectionMove(direction); });
    AddHotkeyButtonOp(
        HotkeyDefine::Confirm, [this] { ExcuteCurSelBtn(); }, false);
}

void UIStartGame::ShowUI()
{
    AssetManager::UnloadManually();
    SetCurSelBtn(*StartOrContinueBtn);
    // The highlight and the engine's own selection are kept apart, so both have to be set.
    StartOrContinueBtn->Select();

    const bool canContinue = GameSaveData::ContinueValid();
    StartObj->SetActive(!canContinue);
    ContinueObj->SetActive(canContinue);
    // Without a valid save this button is off, and Neighbour then never leads to it.
    StartNewObj->SetActive(canContinue);
    // Kept for as long as the screen is shown: ShowDailyChallenge and Neighbour test this copy
    // rather than the game data.
    DailyChallengeEnable = GameData::I().DailyChallengeUnlocked;
    DailyChallengeObj->SetActive(DailyChallengeEnable);

    SoundManager::I().PlayStartBgm();
    SoundManager::I().SetBgmVolumeRecover();
}

void UIStartGame::CloseUI()
{
    UIMain::CloseUI();
    SoundManager::I().StopStartBgm();
}

void UIStartGame::OnClickStartOrContinueBtn()
{
    if (!GameSaveData::GetData())
        return OpenCharacterSelection();
    ResumeRun();
    CloseUI();
}

void UIStartGame::ResumeRun()
{
    // Has to come first: the branches below, and GoOn through its owed choices, depend on the
    // restored player.
    Player& player = GameSaveManager::I().RecoverPlayer();
    // A run saved in its summary phase goes straight to the summary, and NotifyStartGame is not
    // sent for it.
    if (player.SummaryPhase)
        return OpenScreen<UISummary>("UISummary").ShowUI();

    // Only an unfinished first level resumes in battle. With a level count of 2, finished or not,
    // GoOn offers an owed choice or opens the lobby.
    if (player.CurLevelCount == 1 && !player.CurLevelFinished)
        MapSceneManager::I().EnterMapSceneAndContinueBattle(static_cast<int32_t>(player.PlayerGameData.Difficulty));
    else
        RewardFlow::GoOn();
    EventHub::I().NotifyStartGame(player);
}

void UIStartGame::OnClickStartNewBtn()
{
    // The player is asked first when a valid save would be overwritten; character selection then
    // opens only on confirmation.
    if (GameSaveData::ContinueValid())
        UIExt::ShowGeneralConfirmReturn(Localize("覆盖存档提示"), OpenCharacterSelection, nullptr);
    else
        OpenCharacterSelection();
}

void UIStartGame::OnClickExitBtn()
{
    Application::I().Quit();
}

// Serves the one click that is looked up by name instead of being bound in OnCreate. False tells
// the caller that the name is not handled here.
bool UIStartGame::RunClickOperation(const std::string& operation)
{
    if (operation != "OnClickExitBtn")
        return false;
    OnClickExitBtn();
    return true;
}

void UIStartGame::ShowAgeTps()
{
    UIExt::ShowGeneralConfirm(Localize("适龄提示文字"), nullptr);
}

void UIStartGame::ShowDailyChallenge()
{
    if (!DailyChallengeEnable)
        return;
    // Each request has a flag of its own: an answer to one that was cancelled must not serve the next.
    const auto stopped = std::make_shared<bool>(false);
    UIExt::ShowGeneralReturn(Localize("获取每日挑战数据提示"), [stopped] { *stopped = true; });
    DailyChallengeManager::I().LoadData(
        [self = Ref<UIStartGame>(this), stopped](const DailyChallengeContent& content) {
            if (!*stopped)
                self->StartRoutine(self->OpenDailyChallenge(content, stopped));
        },
        [stopped] {
            // A player who has left the wait has moved on.
            if (!*stopped)
                UIExt::ShowGeneralConfirm(Localize("连接失败提示"), nullptr);
        });
}

// The parameters are taken by value because the routine outlives the call that starts it: the
// content reference given to the load callback may be gone when the wait ends.
Routine UIStartGame::OpenDailyChallenge(DailyChallengeContent content, std::shared_ptr<bool> stopped)
{
    co_await WaitSeconds(NicknameWaitSeconds);
    // Tested a second time because the player can still cancel during these two seconds, after the
    // load callback has made its own test.
    if (*stopped)
        co_return;
    UIManager::I().HideUIContent<UIGeneralConfirmWindow>();
    OpenScreen<UIDailyChallenge>("UIDailyChallenge").ShowUI(content);
}

VelmoraButton* UIStartGame::CurSelBtn() const
{
    return curSelBtn;
}

void UIStartGame::SetCurSelBtn(VelmoraButton& button)
{
    // Remembers where a move came from, so the keys can go back: Up from TutorialBtn reaches
    // DailyChallengeBtn, and Down from there returns to TutorialBtn.
    lastBtn = curSelBtn;
    curSelBtn = &button;
    selIndex = IndexOf(TopBtns, curSelBtn);

    const std::pair<VelmoraButton*, Animator*> looks[] = {{StartOrContinueBtn, StartOrContinueAni},
                                                          {MenuBtn, MenuAni},
                                                          {CollectionBtn, CollectionAni},
                                                          {StartNewBtn, StartNewAni},
                                                          {TutorialBtn, TutorialAni},
                                                          {ContactUsBtn, ContactUsAni},
                                                          {DailyChallengeBtn, DailyChallengeAni}};
    // Each animator is set on every change, so the old highlight goes out in the same pass that
    // lights the new one.
    for (const auto& [each, animator] : looks)
        animator->SetBool("highlight", each == &button);
}

void UIStartGame::ExcuteCurSelBtn()
{
    if (curSelBtn)
        curSelBtn->OnClick()();
}

void UIStartGame::OnDirectionMove(InputDirection direction)
{
    if (VelmoraButton* target = Neighbour(direction))
        SetCurSelBtn(*target);
}

VelmoraButton* UIStartGame::Neighbour(InputDirection direction) const
{
    const bool onStartNew = curSelBtn == StartNewBtn;
    const bool onDaily = curSelBtn == DailyChallengeBtn;
    const int count = SizeOf(TopBtns);
    switch (direction) {
    case InputDirection::Right:
        // StartNewBtn moves as if it stood at StartOrContinueBtn, index 0, so Right gives index 1,
        // MenuBtn. DailyChallengeBtn moves as if it covered indices 3 and 4, so Right gives
        // StartOrContinueBtn. In the row itself, Right from 4 gives (4 + 1) % 5 = 0.
        return onStartNew ? MenuBtn : onDaily ? StartOrContinueBtn : TopBtns[(selIndex + 1) % count];
    case InputDirection::Left:
        // The same places seen from the other side: from index 0, (0 + 5 - 1) % 5 = 4 is
        // CollectionBtn, and left of index 3 is ContactUsBtn.
        return onStartNew ? CollectionBtn : onDaily ? ContactUsBtn : TopBtns[(selIndex + count - 1) % count];
    case InputDirection::Down:
        // A position of zero or more means the selection is in the row, and the whole row shares
        // StartNewBtn as its way down.
        if (selIndex >= 0 && StartNewObj->IsActive())
            return StartNewBtn;
        return onDaily && DailyChallengeObj->IsActive() ? lastBtn.Get() : nullptr;
    case InputDirection::Up:
        if (onStartNew && StartNewObj->IsActive())
            return lastBtn;
        // DailyChallengeBtn is reached from these two buttons alone; Up from the others in the row
        // does nothing.
        if (DailyChallengeEnable && (curSelBtn == TutorialBtn || curSelBtn == CollectionBtn))
            return DailyChallengeBtn;
    }
    // Null means there is nowhere to go, and OnDirectionMove then keeps the selection.
    return nullptr;
}

// A press on nothing clears the engine's selection, which the keys still need.
void UIStartGame::OnPointerDown(const PointerEvent& event)
{
    // The hit is tested before its parents are searched, since a press may land on no object. A
    // press on part of a VelmoraButton finds the button among the parents and is left to the
    // engine.
    if (curSelBtn && !(event.hit && event.hit->GetInParents<VelmoraButton>()))
        curSelBtn->Select();
}

} // namespace Velmora

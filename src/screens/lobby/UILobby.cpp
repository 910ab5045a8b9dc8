/*
 * Runs the menu between two levels, in which four buttons share one current mode. Entering a
 * button or pressing a direction changes that mode through SetCurMode, and a click or the Confirm
 * key carries it out through OnClickConfirm. ShowUI prepares an opening: it resets the mode, saves
 * the run and fills the talent and daily lists. Confirming training or the next level first has to
 * pass CheckSkillLoseHPState. OnFrame meanwhile scrolls the buff list and refits it whenever it
 * starts or stops overflowing its panel.
 */
#include "screens/lobby/UILobby.h"

#include "battlefield/MapSceneManager.h"
#include "data/rows/CharacterRows.h"
#include "data/text/Localize.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "nodegraph/BrainNode.h"
#include "progress/Player.h"
#include "progress/saves/GameSaveManager.h"
#include "screens/common/MoveKeys.h"
#include "screens/common/OpenScreen.h"
#include "screens/lobby/CharacterFeatureUnit.h"
#include "screens/lobby/LobbyBtn.h"
#include "screens/lobby/UIShop.h"
#include "screens/options/UIPause.h"
#include "shell/GameDriver.h"
#include "skills/SkillInterfaces.h"
#include "skills/talents/CharacterSkill.h"
#include "ui/UIExt.h"
#include "ui/audio/SoundManager.h"
#include "ui/widgets/GeneralBottomBtns.h"
#include "ui/widgets/MoreHint.h"
#include "ui/widgets/ScrollMarks.h"
#include "workshop/editor/UISkillWorkshop.h"

namespace Velmora {

namespace {

using Mode = UILobby::Mode;

// The first UpperModeCount entries have to stay the ones with the values 0 to 2, because
// OnDirectionMove calculates with those numbers.
constexpr std::array AllModes{Mode::Workshop, Mode::Shop, Mode::Train, Mode::NextLevel};
// The destinations that stand side by side, above the next level.
constexpr int UpperModeCount = 3;

// The y of the chosen pivot doubles as the vertical scroll position in OnFrame, so the two values
// have to suit both uses.
constexpr Vector2 pivotDefault{0, 0};
constexpr Vector2 pivotOnOverflow{0, 1};

} // namespace

void UILobby::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("WorkshopBtn", WorkshopBtn);
    fields.Required("ShopBtn", ShopBtn);
    fields.Required("TrainLevelBtn", TrainLevelBtn);
    fields.Required("NextLevelBtn", NextLevelBtn);
    fields.Required("GeneralBottomBtns", GeneralBottomBtns);
    fields.Required("LevelCountText", LevelCountText);
    fields.Required("CharacterFeatureObj", CharacterFeatureObj);
    fields.Required("CharacterFeatureTrans", CharacterFeatureTrans);
    fields.Required("DailyChallengeObj", DailyChallengeObj);
    fields.Required("DailyChallengeBuffTrans", DailyChallengeBuffTrans);
    fields.Required("BuffScroll", BuffScroll);
    fields.Required("BuffTrans", BuffTrans);
    fields.Required("FeaturesBacking", FeaturesBacking);
    fields.Required("MoreHint", MoreHint);
}

void UILobby::OnCreate()
{
    UIMain::OnCreate();
    MoreHint->SetWithR(true);
    for (const Mode mode : AllModes) {
        // The click carries no mode of its own. OnClickConfirm acts on curMode, so it relies on
        // the enter handler below having made this button's mode current.
        ButtonOf(mode).Action_OnClickBtn = [this] { OnClickConfirm(); };
        ButtonOf(mode).Action_OnEnterLobbyBtn = [this, mode] { SetCurMode(mode); };
    }
    MoveKeys::Bind(*this, [this](InputDirection direction) { OnDirectionMove(direction); });
    AddHotkeyButtonOp(
        HotkeyDefine::Confirm, [this] { OnClickConfirm(); }, true);
    AddHotkeyButtonOp(
        HotkeyDefine::Escape, [this] { OnClickEscape(); }, true);
    // The stick's position is kept in scrollDown, and the scrolling itself happens in OnFrame for
    // as long as scrollDown is set.
    AddHotkeyOp(HotkeyDefine::RightStick, [this](Vector2 stick) { scrollDown.Follow(stick); });
}

void UILobby::ShowUI()
{
    SetCurMode(Mode::Workshop);
    // CurLevelCount runs one behind the number on display: a count of 0 shows as level 1.
    LevelCountText->SetText(std::to_string(Player::I().CurLevelCount + 1));
    GameSaveManager::I().RecordPlayer();
    GameDriver::I().SaveAllData();
    ShowFeatures();
    GeneralBottomBtns->Show({{BottomBtnType::Pause, [this] { OnClickEscape(); }}});
    SoundManager::I().PlayBattleBgm();
    // EnterTraining and EnterNextLevel bring the volume back up. Confirming the shop or the
    // workshop does not, so the music stays low on the way there.
    SoundManager::I().SetBgmVolumeLow();
}

void UILobby::ShowFeatures()
{
    const Player& player = Player::I();
    const std::vector<int32_t>& talents = player.Character().TalentSkills();
    CharacterFeatureObj->SetActive(!talents.empty());
    CharacterFeatureUnit::ShowAll(characterFeatureUnits, talents, *CharacterFeatureTrans);

    std::vector<int32_t> daily;
    for (const Ref<CharacterSkill>& skill : player.DailySkills)
        daily.push_back(Require(skill->CsvCharacterTalent).id);
    // This panel follows the run's daily flag, not the length of the list, whereas the talents'
    // panel above hides when there are none.
    DailyChallengeObj->SetActive(player.DailyChallenge);
    CharacterFeatureUnit::ShowAll(dailyChallengeBuffsUnits, daily, *DailyChallengeBuffTrans);
}

void UILobby::OnFrame()
{
    if (scrollDown)
        UIExt::ManualScrollVertical(*BuffScroll, scrollDown.Direction());
    // Measured against the whole panel, because only the view of a list that overflows keeps the marks' strips.
    const bool overflows = BuffTrans->Height() > RectTransform::Of(BuffScroll->Owner()).Height();
    // The viewport's own size difference serves as the record of the current layout, so no flag is
    // needed and the objects are touched only when the overflow state changes.
    if (const bool stripsKept = BuffScroll->Viewport().SizeDelta().y != 0; stripsKept != overflows) {
        Require(BuffScroll->Owner().Get<ScrollMarks>()).KeepStrips(overflows);
        // The list's own panel would end at the view; the backing keeps the whole panel behind the marks.
        Require(BuffTrans->Owner().Get<Image>()).SetEnabled(!overflows);
        FeaturesBacking->SetActive(overflows);
    }
    // The scroll position is set only together with a new pivot. Setting it on every frame would
    // undo the player's scrolling. A list 500 high in a panel of 400 gets the pivot (0, 1) and the
    // position 1 once; if it shrinks to 300, it goes back to (0, 0) and 0.
    if (const Vector2 pivot = overflows ? pivotOnOverflow : pivotDefault; pivot != BuffTrans->Pivot()) {
        BuffTrans->SetPivot(pivot);
        BuffScroll->SetNormalizedPosition(Axis::Vertical, pivot.y);
    }
}

// Uses the mode's number as an index, so the array has to list the buttons in the order of the
// enum. A value outside the enum makes at() throw.
LobbyBtn& UILobby::ButtonOf(Mode mode) const
{
    const std::array buttons{WorkshopBtn.Get(), ShopBtn.Get(), TrainLevelBtn.Get(), NextLevelBtn.Get()};
    return *buttons.at(static_cast<size_t>(mode));
}

void UILobby::SetCurMode(Mode mode)
{
    lastMode = std::exchange(curMode, mode);
    for (const Mode each : AllModes)
        ButtonOf(each).UpdateHighlight(each == mode);
}

// The upper three modes form a ring and the next level lies below them. Up does nothing in the
// upper row, and left and right do nothing on the next level.
void UILobby::OnDirectionMove(InputDirection direction)
{
    if (curMode == Mode::NextLevel) {
        if (direction == InputDirection::Up)
            SetCurMode(lastMode);
    } else if (direction == InputDirection::Down) {
        SetCurMode(Mode::NextLevel);
    } else if (direction != InputDirection::Up) {
        // Left adds 2 instead of subtracting 1, which keeps the remainder from going negative.
        // From Workshop, left gives (0 + 2) % 3 = 2, Train; from Train, right gives (2 + 1) % 3 =
        // 0, Workshop.
        const int step = direction == InputDirection::Right ? 1 : UpperModeCount - 1;
        SetCurMode(static_cast<Mode>((static_cast<int>(curMode) + step) % UpperModeCount));
    }
}

void UILobby::OnClickConfirm()
{
    switch (curMode) {
    case Mode::Workshop: return OpenScreen<UISkillWorkshop>("UISkillWorkshop").ShowUI();
    // The lobby closes before the shop opens, and UIShop::OnClickReturnBtn opens it again through
    // ShowUI. The workshop is opened without closing the lobby.
    case Mode::Shop: CloseUI(); return OpenScreen<UIShop>("UIShop").ShowUI();
    case Mode::Train: return EnterTraining();
    case Mode::NextLevel: return AskForNextLevel();
    }
}

void UILobby::OnClickEscape()
{
    OpenScreen<UIPause>("UIPause").ShowUI(false);
}

void UILobby::EnterTraining()
{
    if (!CheckSkillLoseHPState())
        return;
    CloseUI();
    MapSceneManager::I().EnterTrainScene(Player::I());
    SoundManager::I().SetBgmVolumeRecover();
}

// The first brain whose reason is not NormalEffect raises the question and ends the loop, so
// several such brains still lead to a single dialog. EnterNextLevel is then left to the dialog's
// callback.
void UILobby::AskForNextLevel()
{
    if (!CheckSkillLoseHPState())
        return;
    for (const Ref<BrainNode>& brain : Player::I().Brains)
        if (brain->UnEffectReason != BrainUnEffectReason::NormalEffect)
            return UIExt::ShowGeneralConfirmReturn(
                Localize("存在大脑瘫痪提示"), [this] { EnterNextLevel(); }, nullptr);
    EnterNextLevel();
}

// Makes no checks of its own, so a caller that needs the health check or the question about brains
// has to go through AskForNextLevel.
void UILobby::EnterNextLevel()
{
    CloseUI();
    MapSceneManager::I().EnterMapScene(static_cast<int32_t>(Player::I().PlayerGameData.Difficulty), true);
    SoundManager::I().SetBgmVolumeRecover();
}

// Adds up the cost of those talents that implement IBattleStartLoseHP; the others count as
// nothing.
bool UILobby::CheckSkillLoseHPState()
{
    int32_t cost = 0;
    for (const Ref<CharacterSkill>& skill : Player::I().CharacterTalentSkills)
        if (const auto* costly = skill->As<IBattleStartLoseHP>())
            cost += costly->LoseValue();
    // The comparison is strict, so that at least one point remains: with a MaxHP of 3, a cost of 2
    // passes and a cost of 3 is refused.
    if (cost < Player::I().MaxHP)
        return true;
    UIExt::ShowGeneralTip(Localize("血量不足以抵扣的入场提示"));
    return false;
}

} // namespace Velmora

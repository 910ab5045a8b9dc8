/*
 * Lets the player pick a difficulty, switch endless and fun mode, and start a run with the result.
 * ShowUI comes first, as it stores the character id that TryEnterGame passes on. Clicks and left
 * or right steps lead to SetCurDifficultyUnit, which keeps the tile and its index together and
 * refreshes the texts and the endless switch. The mode flags belong to the screen and not to a
 * tile, so they survive a change of difficulty.
 */
#include "screens/newrun/UISelectDifficulty.h"

#include "data/CsvManager.h"
#include "data/rows/LevelRows.h"
#include "data/text/Localize.h"
#include "engine/ui/Text.h"
#include "progress/saves/GameData.h"
#include "screens/common/OpenScreen.h"
#include "screens/funmode/UIFunMode.h"
#include "screens/newrun/LockedTexts.h"
#include "screens/newrun/SelDifficultyUnit.h"
#include "screens/newrun/UISelectCharacter.h"
#include "screens/start/UIStartGame.h"
#include "shell/OpManagerExt.h"
#include "shell/input/CustomInputManager.h"
#include "ui/UIExt.h"
#include "ui/widgets/GeneralBottomBtns.h"
#include "ui/widgets/ImageSwitch.h"

namespace Velmora {

void UISelectDifficulty::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("DifficultyNameText", DifficultyNameText);
    fields.Required("DifficultyDescText", DifficultyDescText);
    fields.Required("MapListTrans", MapListTrans);
    fields.Required("GeneralBottomBtns", GeneralBottomBtns);
    fields.Required("EnterGameBtn", EnterGameBtn);
    fields.Required("EndlessSwitchBtn", EndlessSwitchBtn);
    fields.Required("FunSwitchBtn", FunSwitchBtn);
    fields.Required("EditFunBtn", EditFunBtn);
    fields.Required("EnterGameSwitchImg", EnterGameSwitchImg);
    fields.Required("EndlessSwitchImg", EndlessSwitchImg);
    fields.Required("FunSwitchImg", FunSwitchImg);
    fields.Required("EndlessSwitchObj", EndlessSwitchObj);
    fields.Required("EndlessLockedObj", EndlessLockedObj);
    fields.Required("EndlessNAObj", EndlessNAObj);
    fields.Required("FunModeObj", FunModeObj);
    fields.Required("FunLockedObj", FunLockedObj);
    fields.Required("FunHintObj", FunHintObj);
    // These may still be empty after binding, so each use has to test them first.
    fields.Optional("SelEndlessObj", SelEndlessObj);
    fields.Optional("SelFunObj", SelFunObj);
    fields.Optional("SelEditFunObj", SelEditFunObj);
    fields.Optional("LBTipObj", LBTipObj);
    fields.Optional("RBTipObj", RBTipObj);
}

void UISelectDifficulty::OnCreate()
{
    UIMain::OnCreate();
    OpManagerExt::AddClickOp(*EnterGameBtn, Handler(this, &UISelectDifficulty::TryEnterGame));
    OpManagerExt::AddClickOp(*EndlessSwitchBtn, Handler(this, &UISelectDifficulty::SetEndlessMode));
    OpManagerExt::AddClickOp(*FunSwitchBtn, Handler(this, &UISelectDifficulty::SetFunMode));
    OpManagerExt::AddClickOp(*EditFunBtn, Handler(this, &UISelectDifficulty::EditFunMode));
}

// Names are matched exactly, and false tells the caller that the operation was not handled here.
bool UISelectDifficulty::RunClickOperation(const std::string& operation)
{
    if (operation == "SelLeftDifficulty")
        SelLeftDifficulty();
    else if (operation == "SelRightDifficulty")
        SelRightDifficulty();
    else
        return false;
    return true;
}

void UISelectDifficulty::ShowUI(int32_t cid)
{
    chararcterID = cid;
    // On a later visit the kept tile is selected again, so that its texts and endless state follow
    // the present unlocks.
    if (curDifficultyUnit)
        SetCurDifficultyUnit(*curDifficultyUnit);
    else
        Init();
    // Runs after Init as well, so that fresh tiles get their lock state too.
    for (const Ref<SelDifficultyUnit>& unit : selDifficultyUnits)
        unit->SetUnlocked(GameData::I().IsDifficultyUnlocked(unit->DID));
    SetUIByInputMode(CurInputMode());
    // Fun mode does not depend on the difficulty, so SetCurDifficultyUnit leaves it alone and it
    // needs its own refresh.
    RefreshFun();
}

void UISelectDifficulty::Init()
{
    for (const auto& [id, row] : CsvManager::I().GetCsvDifficultys()) {
        // Rows that cannot be selected get no tile, so curIndex counts tiles and not table rows.
        // If the second row is skipped, the third one becomes map_1.
        if (!row->can_select)
            continue;
        SelDifficultyUnit& unit =
            Require(UIManager::I().LoadUIContent<SelDifficultyUnit>("SelDifficultyUnit", MapListTrans));
        unit.Owner().name = fmt::format("map_{0}", selDifficultyUnits.size());
        unit.SetMap(*row);
        unit.Action_OnClickUnitBtn = [this](SelDifficultyUnit& clicked) { OnClickMapUnit(clicked); };
        selDifficultyUnits.emplace_back(&unit);
    }
    // The other methods dereference the current tile, so one must exist. If no row can be
    // selected, at(0) throws.
    SetCurDifficultyUnit(*selDifficultyUnits.at(0));
}

// A locked difficulty shows a tip and leaves the screen open. Otherwise this screen and the start
// screen are put away before the run is made.
void UISelectDifficulty::TryEnterGame()
{
    if (!GameData::I().IsDifficultyUnlocked(curDifficultyUnit->DID))
        return UIExt::ShowGeneralTip(Localize("难度未解锁提示"));
    CloseUI();
    UIManager::I().HideUIContent<UIStartGame>();
    // The switch is passed as it stands, and it may be on while the current difficulty has endless
    // mode locked. This relies on CreateNewGame dropping locked modes, as its declaration says.
    // The last two arguments mark a run that is not a daily challenge.
    CreateNewGame(chararcterID, curDifficultyUnit->CsvDifficulty->difficulty, endlessMode, funMode, false,
                  std::nullopt);
}

void UISelectDifficulty::OnClickClose()
{
    CloseUI();
    OpenScreen<UISelectCharacter>("UISelectCharacter").ShowUI();
}

void UISelectDifficulty::OnClickMapUnit(SelDifficultyUnit& unit)
{
    if (&unit != curDifficultyUnit)
        SetCurDifficultyUnit(unit);
}

void UISelectDifficulty::StepDifficulty(int step)
{
    // Adding count keeps the left operand from going negative, so both ends wrap. With 5 tiles, a
    // step of -1 from 0 gives (0 + 5 - 1) % 5 = 4, and a step of 1 from 4 gives 10 % 5 = 0. The
    // test for an empty list prevents a modulo by zero.
    if (const int count = SizeOf(selDifficultyUnits); count > 0)
        SetCurDifficultyUnit(*selDifficultyUnits[(curIndex + count + step) % count]);
}

// The current tile is replaced first, because RefreshEndless and IsEndlessUnlocked read it. A
// locked difficulty can still be selected; it then shows the unknown name and its unlock
// condition.
void UISelectDifficulty::SetCurDifficultyUnit(SelDifficultyUnit& unit)
{
    curDifficultyUnit = &unit;
    curIndex = IndexOf(selDifficultyUnits, &unit);
    for (const Ref<SelDifficultyUnit>& each : selDifficultyUnits)
        each->SetSelected(each == &unit);

    const CsvDifficulty& row = Require(unit.CsvDifficulty);
    const bool unlocked = GameData::I().IsDifficultyUnlocked(unit.DID);
    DifficultyNameText->SetText(unlocked ? row.name() : LockedTexts::Unknown);
    DifficultyDescText->SetText(unlocked ? row.desc() : LockedTexts::Condition(row.unlock_by));
    RefreshMarks();
    RefreshEndless();
}

bool UISelectDifficulty::IsEndlessUnlocked() const
{
    return GameData::I().IsEndlessDifficultyUnlocked(curDifficultyUnit->DID);
}

// Flips the mode. While the current difficulty has endless mode locked the call does nothing, so
// the switch can be turned neither on nor off from there.
void UISelectDifficulty::SetEndlessMode()
{
    if (!IsEndlessUnlocked())
        return;
    endlessMode = !endlessMode;
    // The switch is shared, but each tile is told about it according to its own unlock. With the
    // switch on, a tile whose endless mode is locked still gets false.
    for (const Ref<SelDifficultyUnit>& unit : selDifficultyUnits)
        unit->SetEndless(endlessMode && GameData::I().IsEndlessDifficultyUnlocked(unit->DID));
    RefreshEndless();
}

// Exactly one of the three objects is active: not available for Difficulty::Zero, and above it
// either the switch or the lock.
void UISelectDifficulty::RefreshEndless()
{
    const bool exists = curDifficultyUnit->CsvDifficulty->difficulty > Difficulty::Zero;
    EndlessNAObj->SetActive(!exists);
    EndlessSwitchObj->SetActive(exists && IsEndlessUnlocked());
    EndlessLockedObj->SetActive(exists && !IsEndlessUnlocked());
    // Set even while the switch is hidden, so that it is right as soon as an unlocked tile brings
    // it back.
    EndlessSwitchImg->SetSwitch(endlessMode);
}

void UISelectDifficulty::SetFunMode()
{
    if (!GameData::I().FunModeUnlocked)
        return;
    funMode = !funMode;
    // Fun mode has a single unlock for the whole game, so unlike endless mode the same value goes
    // to each tile.
    for (const Ref<SelDifficultyUnit>& unit : selDifficultyUnits)
        unit->SetFun(funMode);
    RefreshFun();
}

void UISelectDifficulty::RefreshFun()
{
    const bool unlocked = GameData::I().FunModeUnlocked;
    FunModeObj->SetActive(unlocked);
    FunHintObj->SetActive(unlocked);
    FunLockedObj->SetActive(!unlocked);
    if (unlocked)
        FunSwitchImg->SetSwitch(funMode);
}

void UISelectDifficulty::EditFunMode()
{
    if (GameData::I().FunModeUnlocked)
        OpenScreen<UIFunMode>("UIFunMode").ShowUI();
}

// Endless depends on the current difficulty, while Fun and EditFun share the global fun unlock. A
// refused target leaves the old one in place without a tip.
void UISelectDifficulty::TrySetModeTarget(ModeTarget target)
{
    if (target == ModeTarget::Endless ? IsEndlessUnlocked() : GameData::I().FunModeUnlocked)
        SetCurModeTarget(target);
}

void UISelectDifficulty::SetCurOpMode(OpMode mode)
{
    curOpMode = mode;
    RefreshMarks();
}

void UISelectDifficulty::SetCurModeTarget(ModeTarget target)
{
    curModeTarget = target;
    RefreshMarks();
}

Velmora::InputMode UISelectDifficulty::CurInputMode() const
{
    return InputMode();
}

// Each input mode gets the same layout: both tips off and a single return button.
void UISelectDifficulty::SetUIByInputMode(Velmora::InputMode)
{
    for (SceneObject* tip : {LBTipObj.Get(), RBTipObj.Get()})
        if (tip)
            tip->SetActive(false);
    GeneralBottomBtns->Show({{BottomBtnType::Return, [this] { OnClickClose(); }}});
    RefreshMarks();
}

// Turns the marks off whatever the operation mode and target are. Those two are kept for templates
// that ask for them.
void UISelectDifficulty::RefreshMarks()
{
    for (SceneObject* mark : {SelEndlessObj.Get(), SelFunObj.Get(), SelEditFunObj.Get()})
        if (mark)
            mark->SetActive(false);
    EnterGameSwitchImg->SetSwitch(false);
}

} // namespace Velmora

/*
 * Joins two organ grids, triggers above effectors, into one screen for choosing bans. ShowUI fills
 * both from the unlocked organs and the stored bans, and the marks hold all changes until CloseUI
 * stores them. Keys, stick and clicks act on curPool, and SetCurPool keeps the selection in one
 * grid at a time. A move off the facing edge of one grid enters the other in the same column.
 */
#include "screens/funmode/UIFunMode.h"

#include "data/CsvManager.h"
#include "data/rows/WeightRows.h"
#include "data/text/Localize.h"
#include "nodegraph/SkillBigNodeType.h"
#include "progress/saves/GameData.h"
#include "screens/common/MoveKeys.h"
#include "screens/funmode/FunModeOrganMark.h"
#include "screens/funmode/FunModeOrganPool.h"
#include "shell/input/CustomInputManagerExtension.h"
#include "ui/UIExt.h"
#include "ui/widgets/GeneralBottomBtns.h"

namespace Velmora {

namespace {

constexpr float StickRepeatInterval = 0.2f; // seconds

std::vector<int32_t> UnlockedOrgans(SkillBigNodeType kind)
{
    std::vector<int32_t> organs;
    // Organs that are still locked are left out, so they can neither be banned nor count towards
    // the limit on bans.
    for (const auto& [id, row] : CsvManager::I().GetCsvWeightSkillOrganDics())
        if (row->big_node_type == kind && GameData::I().IsOrganUnlocked(id))
            organs.push_back(id);
    return organs;
}

bool BansAll(const std::vector<int32_t>& banned, const std::vector<int32_t>& listed)
{
    // Comparing sizes is enough, as the bans are read from marks that show exactly the listed
    // organs. An empty list never counts as fully banned, or the screen could not be closed.
    return !listed.empty() && banned.size() == listed.size();
}

} // namespace

void UIFunMode::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("TriggerPool", TriggerPool);
    fields.Required("EffectorPool", EffectorPool);
    fields.Required("GeneralBottomBtns", GeneralBottomBtns);
}

void UIFunMode::OnCreate()
{
    UIMain::OnCreate();
    const auto move = [this](InputDirection direction) { OnDirectionMove(direction); };
    MoveKeys::Bind(*this, move);
    AddLongPressV2InputRepeatOp(HotkeyDefine::DirectionMove, StickRepeatInterval,
                                [move](Vector2 stick) { move(CustomInputManagerExtension::ToInputDirection(stick)); });
    AddHotkeyButtonOp(HotkeyDefine::Confirm, [this] { OnClickSwitch(); });
    AddHotkeyButtonOp(HotkeyDefine::ResetOp, [this] { OnClickReset(); });
    AddHotkeyButtonOp(HotkeyDefine::Escape, [this] { CloseUI(); });
    GeneralBottomBtns->Show(
        {{BottomBtnType::Reset, [this] { OnClickReset(); }}, {BottomBtnType::Return, [this] { CloseUI(); }}});

    // Only the facing edges are joined. Up from the first trigger row and down from the last
    // effector row have no handler here, so the selection stays put.
    TriggerPool->Action_OnBottom = [this](int32_t column) { OnTriggerBottom(column); };
    TriggerPool->Action_OnClickMark = [this](FunModeOrganMark& mark) { OnClickMark(*TriggerPool, mark); };
    EffectorPool->Action_OnTop = [this](int32_t column) { OnEffectorTop(column); };
    EffectorPool->Action_OnClickMark = [this](FunModeOrganMark& mark) { OnClickMark(*EffectorPool, mark); };
}

void UIFunMode::ShowUI()
{
    triggers = UnlockedOrgans(SkillBigNodeType::Trigger);
    effectors = UnlockedOrgans(SkillBigNodeType::Effector);
    TriggerPool->ShowData(triggers, GameData::I().FunModeBannedTriggers, true);
    EffectorPool->ShowData(effectors, GameData::I().FunModeBannedEffectors, false);
    // The effector grid may still have a selection from the last time the screen was open, and
    // this clears it.
    SetCurPool(*TriggerPool);
    TriggerPool->SetSel(0);
}

void UIFunMode::CloseUI()
{
    std::vector<int32_t> bannedTriggers = TriggerPool->GetBanned();
    std::vector<int32_t> bannedEffectors = EffectorPool->GetBanned();
    // Checked before anything closes or is stored, so after a refusal the marks keep the player's
    // choice. The Escape key and the Return button both end up here.
    if (BansAll(bannedTriggers, triggers) || BansAll(bannedEffectors, effectors)) {
        UIExt::ShowGeneralTip(Localize("娱乐模式禁用限制提示"));
        return;
    }
    UIMain::CloseUI();
    GameData::I().SetFunModeBannedOrgans(std::move(bannedTriggers), std::move(bannedEffectors));
}

void UIFunMode::SetCurPool(FunModeOrganPool& pool)
{
    // The pool that is not the current one loses its selection, so at most one organ is selected
    // across both grids.
    curPool = pool;
    (TriggerPool == &pool ? EffectorPool : TriggerPool)->SetSel(-1);
}

void UIFunMode::OnDirectionMove(InputDirection direction)
{
    switch (direction) {
    case InputDirection::Up: return curPool->OnMoveUp();
    case InputDirection::Down: return curPool->OnMoveDown();
    case InputDirection::Left: return curPool->OnMoveLeft();
    case InputDirection::Right: return curPool->OnMoveRight();
    }
}

void UIFunMode::OnTriggerBottom(int32_t column)
{
    SetCurPool(*EffectorPool);
    // The column is cut to the row's length: column 3 above a lone row of two effectors selects
    // index 1. An empty trigger grid passes -1, which becomes column 0.
    EffectorPool->SetSelTop(column);
}

void UIFunMode::OnEffectorTop(int32_t column)
{
    SetCurPool(*TriggerPool);
    TriggerPool->SetSelBottom(column);
}

void UIFunMode::OnClickMark(FunModeOrganPool& pool, FunModeOrganMark& mark)
{
    // A click selects the organ and flips its ban in one go. The Confirm key flips whichever organ
    // is already selected.
    SetCurPool(pool);
    pool.SetCurMark(&mark);
    pool.OnSwitchBanned();
}

void UIFunMode::OnClickSwitch()
{
    curPool->OnSwitchBanned();
}

void UIFunMode::OnClickReset()
{
    TriggerPool->OnClickReset();
    EffectorPool->OnClickReset();
}

} // namespace Velmora

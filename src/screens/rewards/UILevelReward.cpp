/*
 * Shows the level's looted organs as a grid of icons, with a detail panel for the selected one,
 * and works out the worth of the remaining cells. ShowUI fills the icons from the player's loot
 * and selects the first. Clicks and direction keys both end in SetCurIcon, which keeps highlight,
 * panel and scroll position in step. Continuing closes the screen and leaves the choice of the
 * next one to RewardFlow.
 */
#include "screens/rewards/UILevelReward.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "nodegraph/SkillNode.h"
#include "progress/Player.h"
#include "screens/common/EffectLayers.h"
#include "screens/common/MoveKeys.h"
#include "screens/common/UnitList.h"
#include "screens/rewards/RewardFlow.h"
#include "ui/UIExt.h"
#include "ui/icons/OrganIcon.h"
#include "ui/info/SkillNodeInfoUnit.h"
#include "ui/widgets/GeneralBottomBtns.h"
#include "ui/widgets/MoreHint.h"

namespace Velmora {

void UILevelReward::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("ShowSkillNodeObj", ShowSkillNodeObj);
    fields.Required("IconTrans", IconTrans);
    fields.Required("IconScroll", IconScroll);
    fields.Required("TransCellText", TransCellText);
    fields.Required("MoreHint", MoreHint);
    fields.Required("GeneralBottomBtns", GeneralBottomBtns);
    fields.Required("SkillNodeInfoUnit", SkillNodeInfoUnit);
    fields.Required("PSR", PSR);
    fields.Required("ChildCanvas", ChildCanvas);
}

void UILevelReward::OnCreate()
{
    UIMain::OnCreate();
    SkillNodeInfoUnit->SetWithR(true);
    GeneralBottomBtns->Show({{BottomBtnType::Continue, [this] { OnClickContinue(); }}});
    MoveKeys::Bind(*this, [this](InputDirection direction) { OnDirectionMove(direction); });
    AddHotkeyButtonOp(
        HotkeyDefine::Confirm, [this] { OnClickContinue(); }, true);
    AddHotkeyOp(HotkeyDefine::RightStick, [this](Vector2 stick) { scrollDown.Follow(stick); });
}

void UILevelReward::ShowUI()
{
    const Player& player = Player::I();
    const std::vector<Ref<SkillNode>>& loot = player.LevelLooted;
    ShowSkillNodeObj->SetActive(!loot.empty());
    ShowUnits(organIcons, SizeOf(loot), "OrganIcon", *IconTrans, [this](OrganIcon& icon) {
        icon.Action_OnClickOrganIcon = [this](OrganIcon& clicked) { OnClickOrganIcon(clicked); };
    });
    for (size_t i = 0; i < loot.size(); ++i)
        organIcons[i]->ShowData(*loot[i]);
    // Cleared first because empty loot selects nothing; OnDirectionMove then returns early instead
    // of working from the icon of an earlier opening.
    curIcon = nullptr;
    if (!loot.empty())
        SetCurIcon(*organIcons[0]);

    // The bonus counts in ten-thousandths: a purchased value of 2500 makes the rate 12500, so 40
    // remaining cells are shown as 50.
    const float rate = static_cast<float>(player.GetPurchasedValue(PurchaseType::GainCellNumIncrease)) + 10000;
    TransCellText->SetText(std::to_string(ToInt(rate * static_cast<float>(player.GetRemainedTransCell()) / 10000)));
    RewardFlow::ShowTutorial();
}

void UILevelReward::OnFrame()
{
    LayerEffect(*this, *PSR, *ChildCanvas);
    if (scrollDown && SkillNodeInfoUnit->Owner().IsActiveInHierarchy())
        SkillNodeInfoUnit->ManualScroll(scrollDown.Direction());
}

void UILevelReward::OnClickContinue()
{
    CloseUI();
    RewardFlow::GoOn();
}

void UILevelReward::OnClickOrganIcon(OrganIcon& icon)
{
    // A second click on the selected icon is ignored, so the panel is not filled again.
    if (&icon != curIcon)
        SetCurIcon(icon);
}

void UILevelReward::OnDirectionMove(InputDirection direction)
{
    if (!curIcon)
        return;
    // The smaller count bounds the grid, so the keys reach neither an icon past the current loot
    // nor an index past organIcons.
    const int count = std::min(SizeOf(Player::I().LevelLooted), SizeOf(organIcons));
    if (const auto target =
            MoveKeys::StepInGrid(IndexOf(organIcons, curIcon), count, HORIZONTAL_COUNT, direction, false))
        SetCurIcon(*organIcons[*target]);
}

void UILevelReward::SetCurIcon(OrganIcon& icon)
{
    curIcon = &icon;
    for (const Ref<OrganIcon>& each : organIcons)
        each->UpdateHighlight(each == &icon);
    SkillNodeInfoUnit->SetSkillNode(icon.SkillNode);
    UIExt::MakeSureScrollShowContentVertical(*IconScroll, icon.Owner(), 0);
}

} // namespace Velmora

/*
 * Lists the player's nodes as icons and shows the selected one in the info panel. ShowUI refills
 * the grid and selects the first icon; clicks and direction input then both change the selection
 * through SetCurIcon, which keeps highlight, panel and scroll position in step. Icons are reused
 * between openings, so the list can be longer than the number of nodes on show.
 */
#include "ui/info/UIAllNodeInventory.h"

#include "engine/ui/layout/GridLayout.h"
#include "nodegraph/SkillNode.h"
#include "progress/Player.h"
#include "ui/Widgets.h"
#include "ui/icons/OrganIcon.h"
#include "ui/info/SkillNodeInfoUnit.h"
#include "ui/widgets/GeneralBottomBtns.h"
#include "ui/widgets/MoreHint.h"

namespace Velmora {

void UIAllNodeInventory::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("IconScroll", IconScroll);
    fields.Required("IconTrans", IconTrans);
    fields.Required("MoreHint", MoreHint);
    fields.Required("GeneralBottomBtns", GeneralBottomBtns);
    fields.Required("SkillNodeInfoUnit", SkillNodeInfoUnit);
}

void UIAllNodeInventory::OnCreate()
{
    UIMain::OnCreate();
    GeneralBottomBtns->Show({{BottomBtnType::Return, [this] { OnClickReturn(); }}});
    AddHotkeyButtonOp(HotkeyDefine::Escape, [this] { OnClickReturn(); });
    AddHotkeyButtonOp(HotkeyDefine::GiveUp, [this] { OnClickReturn(); });
    AddHotkeyButtonOp(HotkeyDefine::MoveLeft, [this] { Move(InputDirection::Left); });
    AddHotkeyButtonOp(HotkeyDefine::MoveRight, [this] { Move(InputDirection::Right); });
    AddHotkeyButtonOp(HotkeyDefine::MoveUp, [this] { Move(InputDirection::Up); });
    AddHotkeyButtonOp(HotkeyDefine::MoveDown, [this] { Move(InputDirection::Down); });
    AddHotkeyDirctionInput(HotkeyDefine::DirectionMove, [this](InputDirection direction) { Move(direction); });
}

void UIAllNodeInventory::ShowUI()
{
    const std::vector<Ref<SkillNode>>& nodes = Player::I().AllSkillNodes;
    UIExt::ShowFirst(organIcons, nodes.size(), [this] {
        OrganIcon& icon = Require(UIManager::I().LoadUIContent<OrganIcon>("OrganIcon", IconTrans.Get()));
        // Set once when the icon is made; a reused icon keeps it.
        icon.Action_OnClickOrganIcon = [this](OrganIcon& clicked) { OnClickOrganIcon(clicked); };
        return &icon;
    });
    for (size_t i = 0; i < nodes.size(); ++i)
        organIcons[i]->ShowData(*nodes[i]);
    // SetCurIcon scrolls to an icon, so the grid is laid out before the selection.
    RebuildLayout(*IconTrans);

    // With no nodes the selection stays null, and Move then does nothing.
    curIcon = nullptr;
    if (nodes.empty())
        SkillNodeInfoUnit->SetSkillNode(nullptr);
    else
        SetCurIcon(*organIcons.front());
}

void UIAllNodeInventory::SetCurIcon(OrganIcon& icon)
{
    curIcon = &icon;
    for (const Ref<OrganIcon>& each : organIcons)
        each->UpdateHighlight(each == curIcon);
    SkillNodeInfoUnit->SetSkillNode(icon.SkillNode.Get());
    UIExt::MakeSureScrollShowContentVertical(*IconScroll, icon.Owner(),
                                             Require(IconTrans->Get<GridLayout>()).spacing.y);
}

void UIAllNodeInventory::OnClickOrganIcon(OrganIcon& icon)
{
    // A click on the selected icon neither rebuilds the panel nor scrolls.
    if (&icon != CurIcon())
        SetCurIcon(icon);
}

void UIAllNodeInventory::Move(InputDirection direction)
{
    constexpr int Columns = 4;
    // The order has to follow the enum: up, down, left, right. From index 5, up leads to 1 and
    // down to 9; left from 4 leads to 3, the end of the row above.
    constexpr std::array Steps{-Columns, Columns, -1, 1}; // by InputDirection
    if (!curIcon)
        return;
    // The sibling index serves as the index into organIcons, so the icons must stand under
    // IconTrans in the order of the list, with nothing before them.
    const int index = curIcon->Owner().SiblingIndex() + Steps.at(static_cast<size_t>(direction));
    // Steps past either end are ignored. The active test rejects icons left over from a longer
    // list.
    if (index >= 0 && index < std::ssize(organIcons) && organIcons[index]->Owner().IsActive())
        SetCurIcon(*organIcons[index]);
}

} // namespace Velmora

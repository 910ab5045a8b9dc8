/*
 * Lets the player mark a limited number of skill nodes and hands them to the summary on leaving.
 * The sorted nodes and their icons are parallel lists, and CurIndex and the entries of reserves
 * are indexes into both. InitList builds the lists for a player, SetCurIcon moves the selection,
 * and the reserve and reset operations change the marks and then refresh the counter and the
 * bottom bar. OnEscape turns the indexes back into nodes.
 */
#include "screens/ending/UIReserveOrgan.h"

#include "data/rows/NodeRows.h"
#include "data/text/Localize.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/collections/DravikSortClassExt.h"
#include "nodegraph/SkillNode.h"
#include "progress/Player.h"
#include "progress/saves/GameData.h"
#include "screens/common/MoveKeys.h"
#include "screens/common/UnitList.h"
#include "screens/ending/UISummary.h"
#include "ui/UIExt.h"
#include "ui/info/SkillNodeInfoUnit.h"
#include "ui/widgets/GeneralBottomBtns.h"
#include "ui/widgets/MoreHint.h"
#include "workshop/widgets/SkillNodeIcon.h"

namespace Velmora {

namespace {

constexpr float RepeatSeconds = 0.1f;
constexpr float IconMargin = 20;

// By family, and within one the rarest first.
int32_t SortKey(const Ref<SkillNode>& node)
{
    // The factor of ten leaves each family its own range of keys. In family 12, quality 3 gives
    // 120 and quality 0 gives 123, both below family 13, whose quality 3 gives 130.
    return node->Row().basic_id * 10 - static_cast<int32_t>(node->Row().quality) + 3;
}

} // namespace

void UIReserveOrgan::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("SkillNodeTrans", SkillNodeTrans);
    fields.Required("ReserveCount", ReserveCount);
    fields.Required("GeneralBottomBtns", GeneralBottomBtns);
    fields.Required("SkillNodeInfoUnit", SkillNodeInfoUnit);
    fields.Required("ScrollRect", ScrollRect);
    fields.Required("MoreHint", MoreHint);
}

void UIReserveOrgan::OnCreate()
{
    UIMain::OnCreate();
    SkillNodeInfoUnit->SetWithR(true);
    const auto move = [this](InputDirection direction) { OnDirectionMove(direction); };
    // One handler serves single presses and held directions; a held one repeats every tenth of a
    // second.
    MoveKeys::Bind(*this, move);
    MoveKeys::BindRepeat(*this, RepeatSeconds, move);
    AddHotkeyButtonOp(
        HotkeyDefine::ReserveOp, [this] { OnReserveOp(); }, true);
    AddHotkeyButtonOp(
        HotkeyDefine::ResetOp, [this] { OnResetOp(); }, true);
    AddHotkeyButtonOp(
        HotkeyDefine::Escape, [this] { OnEscape(); }, true);
    AddHotkeyOp(HotkeyDefine::RightStick, [this](Vector2 stick) { scrollDown.Follow(stick); });
}

int UIReserveOrgan::ReserveLimit()
{
    return GameData::I().GetEndlessReservePoints();
}

void UIReserveOrgan::ShowUI()
{
    // The list is built once for each player, so opening the screen again during the same run
    // keeps the marks.
    if (m_player.Get() != &Player::I()) {
        m_player = &Player::I();
        InitList();
    }
    SetCurIcon(*skillNodeIcons.at(0));
}

void UIReserveOrgan::InitList()
{
    // Marks are indexes into the old order and would point at other nodes after sorting.
    reserves.clear();
    nodes = DravikSortClassExt::DravikSort(m_player->AllSkillNodes, SortKey);
    ShowUnits(skillNodeIcons, SizeOf(nodes), "SkillNodeIcon", *SkillNodeTrans, [this](SkillNodeIcon& icon) {
        icon.Action_OnClickIconBtn = [this](SkillNodeIcon& clicked) { OnClickSkillNodeIcon(clicked); };
    });
    for (size_t i = 0; i < nodes.size(); ++i) {
        // Icons may have been used before, so selection and reserve marks are cleared before the
        // new data is shown.
        skillNodeIcons[i]->SetToDefault();
        skillNodeIcons[i]->SetReserveState(false);
        skillNodeIcons[i]->ShowData(*nodes[i], SkillNodeIcon::Mode::Inventory);
    }
}

void UIReserveOrgan::OnFrame()
{
    // The stick scrolls the description only while its panel is visible.
    if (scrollDown && SkillNodeInfoUnit->Owner().IsActiveInHierarchy())
        SkillNodeInfoUnit->ManualScroll(scrollDown.Direction());
}

void UIReserveOrgan::SetCurIcon(SkillNodeIcon& icon)
{
    // Set first, as the node lookup and ShowCountAndBar below depend on it.
    CurIndex = IndexOf(skillNodeIcons, &icon);
    for (const Ref<SkillNodeIcon>& each : skillNodeIcons)
        each->SetSelState(each == &icon ? NodeSelState::Selected : NodeSelState::Default);
    SkillNodeInfoUnit->SetSkillNode(nodes.at(CurIndex));
    // Moving by keys can reach an icon outside the visible part of the list.
    UIExt::MakeSureScrollShowContentVertical(*ScrollRect, icon.Owner(), IconMargin);
    ShowCountAndBar();
}

void UIReserveOrgan::ShowCountAndBar()
{
    ReserveCount->SetText(fmt::format("{0}/{1}", reserves.size(), ReserveLimit()));
    // The same button marks or unmarks, so its label has to follow the selected node.
    const BottomBtnType mark = ListContains(reserves, CurIndex) ? BottomBtnType::CancelReserve : BottomBtnType::Reserve;
    GeneralBottomBtns->Show({{mark, [this] { OnReserveOp(); }},
                             {BottomBtnType::Reset, [this] { OnResetOp(); }},
                             {BottomBtnType::Return, [this] { OnEscape(); }}});
}

void UIReserveOrgan::OnReserveOp()
{
    // Removal is tried first: if the node was marked, it is now unmarked and the limit doesn't
    // matter. With a limit of 3 and marks 4, 1 and 7, index 1 is freed, while index 5 brings the
    // tip and changes nothing.
    const bool mark = !RemoveFirst(reserves, CurIndex);
    if (mark && SizeOf(reserves) >= ReserveLimit())
        return UIExt::ShowGeneralTip(Localize("已达到最大数量提示"));
    if (mark)
        reserves.push_back(CurIndex);
    skillNodeIcons.at(CurIndex)->SetReserveState(mark);
    ShowCountAndBar();
}

void UIReserveOrgan::OnResetOp()
{
    // Empties the list and walks over the old marks, so the counter below already shows zero.
    for (const int index : std::exchange(reserves, {}))
        skillNodeIcons[index]->SetReserveState(false);
    ShowCountAndBar();
}

void UIReserveOrgan::OnEscape()
{
    std::vector<Ref<SkillNode>> marked;
    // Nodes are passed in the order they were marked, not as they stand in the grid.
    for (const int index : reserves)
        marked.push_back(nodes[index]);
    // The summary must still exist under this screen. It gets an empty list too, so marks that
    // were taken back are dropped there.
    Require(UIManager::I().GetUIContent<UISummary>()).TempReserveSkillNode(std::move(marked));
    CloseUI();
}

void UIReserveOrgan::OnDirectionMove(InputDirection direction)
{
    // Without a target in that direction the selection stays where it is.
    if (const auto target = MoveKeys::StepInGrid(CurIndex, SizeOf(nodes), HORIZONTAL_COUNT, direction, true))
        SetCurIcon(*skillNodeIcons[*target]);
}

} // namespace Velmora

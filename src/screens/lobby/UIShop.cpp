/*
 * Lists the character's purchases and keeps one line selected, whose name, description and terms
 * fill the detail panel. Clicks, keys and the stick all end in the same few handlers, which either
 * move the selection through SetCurUnit or buy what curUnit points to. ShowUI has to run before a
 * purchase, since it builds the lines and makes the first selection. Later changes to cells,
 * purchases and the detail setting arrive as events and redraw just the texts they concern.
 */
#include "screens/lobby/UIShop.h"

#include "data/CsvManager.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/LootRows.h"
#include "data/text/TermExtract.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "progress/saves/GameDataManager.h"
#include "screens/common/MoveKeys.h"
#include "screens/common/OpenScreen.h"
#include "screens/common/Refusals.h"
#include "screens/common/UnitList.h"
#include "screens/lobby/PurchaseContentUnit.h"
#include "screens/lobby/UILobby.h"
#include "shell/EventHub.h"
#include "ui/UIExt.h"
#include "ui/widgets/GeneralBottomBtns.h"
#include "ui/widgets/MoreHint.h"
#include "workshop/editor/UISkillWorkshop.h"

namespace Velmora {

namespace {

// Shared by the held keys and the held stick, so that both step through the list at the same pace.
constexpr float RepeatSeconds = 0.1f;
constexpr float StickDeadZone = 0.2f;
constexpr float LineMargin = 5;

} // namespace

void UIShop::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("PurchaseListTrans", PurchaseListTrans);
    fields.Required("UnitListScroll", UnitListScroll);
    fields.Required("DetailScroll", DetailScroll);
    fields.Required("CellNumText", CellNumText);
    fields.Required("CurPurchaseNameText", CurPurchaseNameText);
    fields.Required("CurPurchaseDescText", CurPurchaseDescText);
    fields.Required("PurchaseTermsDetail", PurchaseTermsDetail);
    fields.Required("GeneralBottomBtns", GeneralBottomBtns);
    fields.Required("MoreDetailHint", MoreDetailHint);
}

void UIShop::OnCreate()
{
    UIMain::OnCreate();
    MoreDetailHint->SetWithR(true);
    BindHotkeys();
    // These subscriptions are made once, at creation, so the events can arrive while the shop is
    // hidden or before it has a selection. ShowCells and TranslatableTextContentDisplay check for
    // that themselves.
    EventHub::I().OnPlayerCellNumUpdated += Handler(this, &UIShop::ShowCells);
    EventHub::I().OnPurchasedContent += Handler(this, &UIShop::OnPurchasedContent);
    EventHub::I().OnNotifySetInfoDetail.Add(this, [this](bool) { TranslatableTextContentDisplay(); });
}

void UIShop::BindHotkeys()
{
    const auto move = [this](InputDirection direction) { OnDirectionMove(direction); };
    MoveKeys::Bind(*this, move, MoveKeys::Vertical);
    MoveKeys::BindRepeat(*this, RepeatSeconds, move, MoveKeys::Vertical);
    AddLongPressV2InputRepeatOp(HotkeyDefine::DirectionMove, RepeatSeconds, [this](Vector2 stick) {
        // Sideways movement is ignored, and a vertical tilt of exactly 0.2 does not yet count.
        if (std::abs(stick.y) > StickDeadZone)
            OnDirectionMove(stick.y > 0 ? InputDirection::Up : InputDirection::Down);
    });
    AddHotkeyOp(HotkeyDefine::RightStick, [this](Vector2 stick) {
        if (stick.y != 0)
            UIExt::ManualScrollVertical(*DetailScroll, stick.y);
    });
    AddHotkeyButtonOp(
        HotkeyDefine::Confirm, [this] { OnClickPurchaseBtn(); }, true);
    AddHotkeyButtonOp(
        HotkeyDefine::Inventory, [this] { OnClickSkillNodeBtn(); }, true);
    AddHotkeyButtonOp(
        HotkeyDefine::Escape, [this] { OnClickReturnBtn(); }, true);
    AddHotkeyButtonOp(
        HotkeyDefine::Detail, [this] { OnClickDetail(); }, true);
}

void UIShop::ShowUI()
{
    GeneralBottomBtns->Show({{BottomBtnType::Purchase, [this] { OnClickPurchaseBtn(); }},
                             {BottomBtnType::SkillNode, [this] { OnClickSkillNodeBtn(); }},
                             {BottomBtnType::Return, [this] { OnClickReturnBtn(); }}});
    ShowCells();

    const std::vector<int32_t>& offers = Player::I().Character().AllPurchases(Player::I());
    // The count is kept apart from the vector's size because the vector may hold more lines than
    // there are offers.
    m_offerCount = SizeOf(offers);
    ShowUnits(purchaseContentUnits, m_offerCount, "PurchaseContentUnit", *PurchaseListTrans,
              [this](PurchaseContentUnit& line) {
                  line.Action_OnClickUnitBtn = [this](PurchaseContentUnit& unit, int32_t id) {
                      OnClickPurchaseContentUnit(unit, id);
                  };
              });
    for (int i = 0; i < m_offerCount; ++i) {
        purchaseContentUnits[i]->Owner().name = fmt::format("purchase_{}", i);
        purchaseContentUnits[i]->Show(offers[i]);
    }
    // The character has to offer at least one purchase, because the shop opens with the first line
    // selected.
    SetCurUnit(*purchaseContentUnits.at(0));
}

void UIShop::ShowCells()
{
    if (Owner().IsActiveInHierarchy())
        CellNumText->SetText(std::to_string(Player::I().Cell));
}

// Goes through the whole vector, hidden lines included, so that no earlier selection stays marked.
// curUnit has to be set before the texts are redrawn, since they are read from it.
void UIShop::SetCurUnit(PurchaseContentUnit& unit)
{
    curUnit = &unit;
    for (const Ref<PurchaseContentUnit>& each : purchaseContentUnits)
        each->SetSelecte(each == &unit);
    TranslatableTextContentDisplay();
    UIExt::MakeSureScrollShowContentVertical(*UnitListScroll, unit.Owner(), LineMargin);
}

void UIShop::TranslatableTextContentDisplay()
{
    // An event may come before the first ShowUI, when there is no selection, or while the shop is
    // not on screen. Nothing is lost by leaving then, as ShowUI redraws the texts through
    // SetCurUnit.
    if (!curUnit || !Owner().IsActiveInHierarchy())
        return;
    Player& player = Player::I();
    const CsvBattlePurchase& row = Require(CsvManager::I().GetCsvBattlePurchase(curUnit->TID));
    std::string glossary;
    CurPurchaseNameText->SetText(row.name());
    // This call also fills the glossary, so it has to come before the terms are shown. The
    // description depends on how often the item has been bought, which is why a purchase calls for
    // a redraw.
    CurPurchaseDescText->SetText(
        TermExtract::ExtractAndCombineTermDesc(row.Desc(player, player.GetPurchasedCount(row.tid)), glossary));
    PurchaseTermsDetail->Owner().SetActive(GameDataManager::I().GetInfoDetail());
    PurchaseTermsDetail->SetText(glossary);
}

void UIShop::OnPurchasedContent(int id)
{
    // Buying something other than the selected line leaves the panel as it is.
    if (curUnit && curUnit->TID == id)
        TranslatableTextContentDisplay();
}

void UIShop::OnClickPurchaseContentUnit(PurchaseContentUnit& unit, int32_t)
{
    // The line's address decides, not its id, which is why the second parameter has no name.
    if (&unit == curUnit)
        OnClickPurchaseBtn();
    else
        SetCurUnit(unit);
}

void UIShop::OnClickPurchaseBtn()
{
    // A refusal is explained by the text that PurchaseInShop leaves in reason. After a success
    // nothing is redrawn here; that is the work of the event handlers. curUnit is used without a
    // check, so a line has to be selected.
    if (std::string reason; !PlayerManager::I().PurchaseInShop(Player::I(), curUnit->TID, reason))
        ShowRefusal(reason);
}

void UIShop::OnClickSkillNodeBtn()
{
    if (Player::I().AllSkillNodes.empty())
        UIExt::ShowGeneralTip("没有拥有器官");
    else
        OpenScreen<UISkillWorkshop>("UISkillWorkshop").ShowUI();
}

void UIShop::OnClickReturnBtn()
{
    // The lobby goes through its full ShowUI again, so it comes back with the workshop selected
    // and saves the run.
    CloseUI();
    OpenScreen<UILobby>("UILobby").ShowUI();
}

void UIShop::OnClickDetail()
{
    // Only flips the setting. The terms are redrawn by the handler that OnCreate adds to
    // OnNotifySetInfoDetail.
    GameDataManager::I().SetInfoDetail(!GameDataManager::I().GetInfoDetail());
}

void UIShop::OnDirectionMove(InputDirection direction)
{
    if (!curUnit || !ListContains(MoveKeys::Vertical, direction))
        return;
    // The step is given the number of offers, not of lines: with 3 offers and 5 lines in the
    // vector, the two hidden ones are left out of the count. An empty result leaves the selection
    // where it is.
    if (const auto target =
            MoveKeys::StepInGrid(IndexOf(purchaseContentUnits, curUnit), m_offerCount, 1, direction, false))
        SetCurUnit(*purchaseContentUnits[*target]);
}

} // namespace Velmora

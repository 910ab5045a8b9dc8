/*
 * Shows one row of the purchase table with its name, the count bought and either a price or a mark
 * that the limit is reached. Show picks the row; Refresh redraws the rest from the player's
 * current state, and also runs on purchases and on changes in cells. A click only reports the line
 * and its TID, and buys nothing here.
 */
#include "screens/lobby/PurchaseContentUnit.h"

#include "data/CsvManager.h"
#include "data/rows/LootRows.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "shell/EventHub.h"
#include "shell/OpManagerExt.h"

namespace Velmora {

void PurchaseContentUnit::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("UnitBtn", UnitBtn);
    fields.Required("SelectedObj", SelectedObj);
    fields.Required("NameText", NameText);
    fields.Required("CostText", CostText);
    fields.Required("CostNAText", CostNAText);
    fields.Required("PurchasedInfo", PurchasedInfo);
    fields.Required("CostObj", CostObj);
    fields.Required("LevelMaxObj", LevelMaxObj);
}

void PurchaseContentUnit::OnCreate()
{
    UIContent::OnCreate();
    OpManagerExt::AddClickOp(*UnitBtn, Handler(this, &PurchaseContentUnit::OnClickUnitBtn));
    // A lambda drops the event's argument, which Refresh does not take; a purchase of any content
    // redraws the line.
    EventHub::I().OnPurchasedContent.Add(this, [this](int) { Refresh(); });
    EventHub::I().OnPlayerCellNumUpdated += Handler(this, &PurchaseContentUnit::Refresh);
}

Button& PurchaseContentUnit::GetBtn() const
{
    return *UnitBtn;
}

void PurchaseContentUnit::OnClickUnitBtn()
{
    CallIfSet(Action_OnClickUnitBtn, *this, TID);
}

void PurchaseContentUnit::Show(int32_t tid)
{
    TID = tid;
    csv = CsvManager::I().GetCsvBattlePurchase(tid);
    NameText->SetText(Require(csv).name());
    Refresh();
}

void PurchaseContentUnit::Refresh()
{
    // Cells change all through a battle, and Show catches up.
    if (!csv || !Owner().IsActiveInHierarchy())
        return;
    const Player& player = Player::I();
    const int32_t count = player.GetPurchasedCount(TID);
    const int32_t max = csv->MaxCount();
    // A maximum of IntMax means there is no limit to count towards, so the counter is hidden.
    PurchasedInfo->Owner().SetActive(max != IntMax);
    PurchasedInfo->SetText(fmt::format("{0}/{1}", count, max));
    // With 2 of 3 bought the line reads 2/3 and shows a cost. At 3 of 3 LevelMaxObj replaces the
    // cost, and no price is asked for.
    CostObj->SetActive(count < max);
    LevelMaxObj->SetActive(count >= max);
    if (count >= max)
        return;

    const int32_t price = PlayerManager::I().GetPurchaseCost(player, TID);
    // Holding exactly the price is enough: at a price of 30, 30 cells use CostText and 29 use
    // CostNAText.
    const bool affordable = player.Cell >= price;
    CostText->Owner().SetActive(affordable);
    CostNAText->Owner().SetActive(!affordable);
    (affordable ? CostText : CostNAText)->SetText(std::to_string(price));
}

} // namespace Velmora

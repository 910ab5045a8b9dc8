/*
 * Shows a potion stack as an icon with a red or blue light and a count. Both SetPotion overloads
 * end in the one that takes an id, which looks up the row and sets isRed; ShowLight combines that
 * with the highlight flag, so selection survives a change of potion.
 */
#include "ui/icons/InventoryPotionIcon.h"

#include "data/CsvManager.h"
#include "data/assets/AssetManager.h"
#include "data/rows/LootRows.h"
#include "skills/potions/Potion.h"
#include "ui/Widgets.h"

namespace Velmora {

void InventoryPotionIcon::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("Ani", Ani);
    fields.Required("RedLightObj", RedLightObj);
    fields.Required("BlueLightObj", BlueLightObj);
    fields.Required("IconImg", IconImg);
    fields.Required("RedLayerText", RedLayerText);
    fields.Required("BlueLayerText", BlueLayerText);
    fields.Required("IconBtn", IconBtn);
}

void InventoryPotionIcon::OnCreate()
{
    UIContent::OnCreate();
    OpManagerExt::AddClickOp(*IconBtn, [this] { CallIfSet(Action_OnClickIconBtn, *this); });
}

void InventoryPotionIcon::SetPotion(Velmora::Potion& potion)
{
    // The id overload clears Potion, so the reference must be assigned after this call, not
    // before.
    SetPotion(Require(potion.Csv).tid, potion.Count);
    Potion = &potion;
}

void InventoryPotionIcon::SetPotion(int id, int count)
{
    Potion = nullptr;
    const CsvPotion& row = Require(CsvManager::I().GetCsvPotion(id));
    // Decides which light and which text are used below, and must be set before ShowLight. A type
    // other than Red is shown as blue.
    isRed = row.type == PotionType::Red;
    AssetManager::LoadPotionIconAsync(row.icon, &Owner(),
                                      [image = IconImg](Sprite* sprite) { image->sprite = sprite; });
    RedLightObj->Owner().SetActive(isRed);
    BlueLightObj->Owner().SetActive(!isRed);
    ShowLight();
    // A count appears only for real stacks: three red potions show "3" in the red text, while a
    // single one shows no number.
    RedLayerText->Owner().SetActive(isRed && count > 1);
    BlueLayerText->Owner().SetActive(!isRed && count > 1);
    (isRed ? RedLayerText : BlueLayerText)->SetText(std::to_string(count));
}

void InventoryPotionIcon::SetHighlight(bool b)
{
    highlight = b;
    Ani->SetBool("highlight", b);
    ShowLight();
}

void InventoryPotionIcon::ShowLight()
{
    (isRed ? RedLightObj : BlueLightObj)->color = {1, 1, 1, highlight ? 1 : 0.4f};
}

} // namespace Velmora

/*
 * Gives the item screens one shared error log and one shared way to open the inventory.
 */
#include "screens/items/ItemScreens.h"

#include "screens/common/OpenScreen.h"
#include "screens/items/UIInventory.h"

namespace Velmora {

void ItemScreens::ReportNoSkills()
{
    Log::Error("新技能");
}

void ItemScreens::OpenInventory()
{
    OpenScreen<UIInventory>("UIInventory").ShowUI();
}

} // namespace Velmora

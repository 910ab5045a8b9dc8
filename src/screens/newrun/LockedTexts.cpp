/*
 * Builds the unlock hint from a localized lead-in followed by the description in the achievement's
 * own row.
 */
#include "screens/newrun/LockedTexts.h"

#include "data/CsvManager.h"
#include "data/rows/MetaRows.h"
#include "data/text/Localize.h"

namespace Velmora {

std::string LockedTexts::Condition(int32_t achievement)
{
    return Localize("解锁条件提示") + Require(CsvManager::I().GetCsvAchievement(achievement)).desc();
}

} // namespace Velmora

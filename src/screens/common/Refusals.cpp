/*
 * Shows localized tips for two known refusal reasons; any other reason appears as it is, so it
 * must already be readable text.
 */
#include "screens/common/Refusals.h"

#include "data/text/Localize.h"
#include "progress/PlayerManager.h"
#include "ui/UIExt.h"

namespace Velmora {

void ShowRefusal(const std::string& reason)
{
    if (reason == PlayerManager::MaxCount)
        UIExt::ShowGeneralTip(Localize("满级提示"));
    else if (reason == PlayerManager::LackOfCell)
        UIExt::ShowGeneralTip(Localize("细胞不足提示"));
    else
        UIExt::ShowGeneralTip(reason);
}

} // namespace Velmora

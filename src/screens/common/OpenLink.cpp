/*
 * Passes a web address to the application to open, or shows a localized tip when it is empty.
 */
#include "screens/common/OpenLink.h"

#include "data/text/Localize.h"
#include "engine/app/Application.h"
#include "ui/UIExt.h"

namespace Velmora {

void OpenLink(const std::string& address)
{
    if (address.empty())
        UIExt::ShowGeneralTip(Localize("link.none"));
    else
        Application::I().OpenUrl(address);
}

} // namespace Velmora

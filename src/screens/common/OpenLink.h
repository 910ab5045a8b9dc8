#pragma once

#include "shell/Prelude.h"

namespace Velmora {

// Opens a web address of the settings in the browser. For one that is not set, a toast says so.
void OpenLink(const std::string& address);

} // namespace Velmora

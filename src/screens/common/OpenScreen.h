#pragma once

#include "ui/UIManager.h"

namespace Velmora {

// Brings the screen of that template to the front of the general layer. Throws when the template is not a T.
template <class T>
T& OpenScreen(const std::string& id)
{
    return Require(UIManager::I().ShowUIContent<T>(id));
}

} // namespace Velmora

#pragma once

#include "ui/UIMain.h"

namespace Velmora {

// A bare screen, for trying out a horizontal layout.
class UIHorizontalSample final : public UIMain {};

} // namespace Velmora

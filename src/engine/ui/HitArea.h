#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

// An invisible rectangle that pointers hit: a drag layer, a drop area or a shield behind a dialog.
class HitArea final : public Widget {};

} // namespace Engine

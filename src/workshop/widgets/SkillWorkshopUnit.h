#pragma once

#include "framework/pools/IPoolItem.h"
#include "ui/UIContent.h"

namespace Velmora {

// A pooled piece of an organ map that is no organ: a slot or a line.
class SkillWorkshopUnit : public UIContent, public IPoolItem {};

} // namespace Velmora

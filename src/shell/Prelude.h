#pragma once

// What every file of the game starts from: the lifetime rule, events, containers, the scene, and the lower layers'
// namespaces. It is precompiled, so a change to any of these rebuilds the whole game.

#include "base/Color.h"
#include "base/Event.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/OrderedMap.h"
#include "base/Rect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Dravik {
}

namespace Velmora {

using namespace Base;
using namespace Dravik;
using namespace Engine;

} // namespace Velmora

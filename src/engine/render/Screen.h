#pragma once

#include "base/Vector2.h"

namespace Engine {

using namespace Base;

// The size of the picture in real pixels, also on a high-density display and when there is no window. Screen
// coordinates count these pixels from the bottom left.
class Screen {
public:
    static Vector2Int Size();
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }

    // For whatever shows the picture. The game asks Application::SetResolution instead.
    static void SetSize(Vector2Int size);
};

} // namespace Engine

#include "engine/render/Screen.h"

#include <algorithm>

namespace Engine {
namespace {

Vector2Int g_size{960, 540};

} // namespace

Vector2Int Screen::Size()
{
    return g_size;
}

void Screen::SetSize(Vector2Int size)
{
    // A minimised window can report zero, and every aspect ratio divides by this.
    g_size = {std::max(size.x, 1), std::max(size.y, 1)};
}

} // namespace Engine

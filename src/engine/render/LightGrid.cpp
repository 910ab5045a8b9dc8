#include "engine/render/LightGrid.h"

#include "engine/render/DrawList.h"
#include "engine/render/Light2D.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Cells of about three quarters of a unit in the battle view: fine enough for lights a few units wide.
constexpr int Columns = 42;
constexpr int Rows = 22;

void Add(Color& sum, const Color& light, float strength)
{
    sum.r += light.r * strength;
    sum.g += light.g * strength;
    sum.b += light.b * strength;
}

uint8_t ToSample(float light)
{
    return light > 0 ? static_cast<uint8_t>(std::min(light * 127.5f + 0.5f, 255.0f)) : 0;
}

// The first and last of the grid's `cells` + 1 lines that lie within `radius` of `centre`, all in cells.
std::pair<int, int> LinesNear(float centre, float radius, int cells)
{
    return {static_cast<int>(std::fmin(std::fmax(std::ceil(centre - radius), 0), cells + 1)),
            static_cast<int>(std::fmin(std::fmax(std::floor(centre + radius), -1), cells))};
}

} // namespace

void LightGrid::Draw(DrawList& list)
{
    Color ambient{0, 0, 0, 1};
    bool hasGlobal = false;
    bool hasPoint = false;
    for (const Light2D* light : Light2D::Enabled()) {
        (light->global ? hasGlobal : hasPoint) = true;
        if (light->global)
            Add(ambient, light->color, light->intensity);
    }
    if (!hasGlobal)
        ambient = {1, 1, 1, 1};
    if (!hasPoint && ambient.r == 1 && ambient.g == 1 && ambient.b == 1)
        return;

    m_sums.assign((Columns + 1) * (Rows + 1), ambient);
    for (const Light2D* light : Light2D::Enabled()) {
        if (!light->global && light->radius > 0)
            AddPointLight(*light, list);
    }

    m_samples.clear();
    for (const Color& sum : m_sums)
        m_samples.push_back({ToSample(sum.r), ToSample(sum.g), ToSample(sum.b), 255});
    list.AddLightGrid(Columns, Rows, m_samples);
}

void LightGrid::AddPointLight(const Light2D& light, const DrawList& list)
{
    const Rect& view = list.View();
    const Vector2 position = light.Owner().Position();
    const Vector2 centre{(position.x - view.x) / view.width * Columns, (position.y - view.y) / view.height * Rows};
    const Vector2 radius{light.radius / view.width * Columns, light.radius / view.height * Rows};

    const auto [left, right] = LinesNear(centre.x, radius.x, Columns);
    const auto [bottom, top] = LinesNear(centre.y, radius.y, Rows);
    for (int row = bottom; row <= top; ++row) {
        const float y = (static_cast<float>(row) - centre.y) / radius.y;
        for (int column = left; column <= right; ++column) {
            const float x = (static_cast<float>(column) - centre.x) / radius.x;
            // Flat at the centre and at the rim, so that neither shows the grid.
            const float nearness = std::max(1 - x * x - y * y, 0.0f);
            Add(m_sums[row * (Columns + 1) + column], light.color, light.intensity * nearness * nearness);
        }
    }
}

} // namespace Engine

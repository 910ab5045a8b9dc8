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
    m_next.clear();
    for (const Light2D* light : Light2D::Enabled()) {
        // Only a point light's place matters, and only its place is asked for.
        const bool isPoint = !light->global && light->radius > 0;
        m_next.push_back({isPoint ? light->Owner().Position() : Vector2{}, light->color, light->intensity,
                          light->radius, light->global});
    }
    if (m_next != m_shines || list.View() != m_view) {
        std::swap(m_next, m_shines);
        m_view = list.View();
        Sum();
    }
    if (!m_samples.empty())
        list.AddLightGrid(Columns, Rows, m_samples);
}

void LightGrid::Sum()
{
    Color ambient{0, 0, 0, 1};
    bool hasGlobal = false;
    bool hasPoint = false;
    for (const Shine& light : m_shines) {
        (light.global ? hasGlobal : hasPoint) = true;
        if (light.global)
            Add(ambient, light.color, light.intensity);
    }
    if (!hasGlobal)
        ambient = {1, 1, 1, 1};
    m_samples.clear();
    if (!hasPoint && ambient.r == 1 && ambient.g == 1 && ambient.b == 1)
        return;

    m_sums.assign((Columns + 1) * (Rows + 1), ambient);
    for (const Shine& light : m_shines) {
        if (!light.global && light.radius > 0)
            AddPointLight(light);
    }
    for (const Color& sum : m_sums)
        m_samples.push_back({ToSample(sum.r), ToSample(sum.g), ToSample(sum.b), 255});
}

void LightGrid::AddPointLight(const Shine& light)
{
    const Rect& view = m_view;
    const Vector2 centre{(light.position.x - view.x) / view.width * Columns,
                         (light.position.y - view.y) / view.height * Rows};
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

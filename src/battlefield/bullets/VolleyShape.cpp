/*
 * Works out where each bullet of a volley starts and which way it flies. The constructor turns the
 * row into sizes, and Place then calls the method for the row's shape once per bullet.
 */
#include "battlefield/bullets/VolleyShape.h"

#include "base/Entropy.h"
#include "data/rows/ProjectileRows.h"

namespace Velmora {

namespace {

constexpr float PairAngle = 15;  // degrees between the two bullets of the smallest fan
constexpr float CircleStep = 30; // degrees between neighbours on a circle

// 0 for the first of `count`, 1 for the last.
float ShareOf(int index, int count)
{
    // Needs a count of at least 2; Place deals with a single bullet before it gets here.
    return static_cast<float>(index) / static_cast<float>(count - 1);
}

} // namespace

VolleyShape::VolleyShape(const CsvEmitter& row)
    : m_shape(row.shape),
      m_mode(row.mode),
      m_size(row.shape == EmitterShape::Edge ? row.size / 100 : row.size),
      m_radius(row.radius / 100)
{
    // A 0 in the row keeps the member's default.
    if (row.maxangle != 0)
        m_maxAngle = static_cast<float>(row.maxangle);
    if (row.intersection != 0)
        m_intersection = static_cast<float>(row.intersection);
}

std::vector<VolleyShape::Muzzle> VolleyShape::Place(Vector2 pos, Vector2 aim, int count) const
{
    const bool knownMode = m_mode == PositionMode::Equidistant || m_mode == PositionMode::Random;
    std::vector<Muzzle> muzzles;
    for (int i = 0; i < count; ++i) {
        // Tested before the single bullet, which must also start on the circle.
        if (m_shape == EmitterShape::Circle)
            muzzles.push_back(AddBulletAtCircle(pos, aim, i));
        else if (count == 1)
            muzzles.push_back(Outwards(pos, aim));
        else if (m_shape == EmitterShape::Point)
            muzzles.push_back(GenPosAndDir_Point(pos, aim, i, count));
        else if (m_shape == EmitterShape::Edge && knownMode)
            muzzles.push_back(GenPosAndDir_Edge(pos, aim, i, count));
        else if (m_shape == EmitterShape::Ring && knownMode)
            muzzles.push_back(GenPosAndDir_Ring(pos, aim, i, count));
    }
    return muzzles;
}

// The first bullet flies straight, and the others go right and left of it in turn.
VolleyShape::Muzzle VolleyShape::GenPosAndDir_Point(Vector2 pos, Vector2 aim, int index, int count) const
{
    float step = m_intersection;
    if (count == 2)
        step = PairAngle;
    else if (m_intersection * static_cast<float>(count) > m_maxAngle)
        step = m_maxAngle / static_cast<float>(count - 1);
    // Ranks run 0, 1, 1, 2, 2. Five bullets 10 degrees apart take 0, -10, 10, -20 and 20; with a
    // maximum of 30 the step shrinks to 7.5.
    const int rank = (index + 1) / 2;
    return Outwards(pos, aim.Rotated(step * static_cast<float>(index % 2 == 1 ? -rank : rank)));
}

VolleyShape::Muzzle VolleyShape::GenPosAndDir_Edge(Vector2 pos, Vector2 aim, int index, int count) const
{
    const float share = m_mode == PositionMode::Random ? Entropy::Unit() : ShareOf(index, count);
    // Three bullets on an edge of 4 start at 2, 0 and -2 from its middle.
    return Outwards(pos + aim.Perpendicular() * (m_size * (0.5f - share)), aim);
}

VolleyShape::Muzzle VolleyShape::GenPosAndDir_Ring(Vector2 pos, Vector2 aim, int index, int count) const
{
    if (m_mode == PositionMode::Random)
        return Outwards(pos, aim.Rotated(Entropy::Range(-m_size / 2, m_size / 2)));
    // A full ring divides by the count, or the last bullet would fly along the first: four take 0,
    // 90, 180 and 270.
    if (m_size == 360)
        return Outwards(pos, aim.Rotated(static_cast<float>(index) * 360 / static_cast<float>(count)));
    return Outwards(pos, aim.Rotated(m_size * (0.5f - ShareOf(index, count))));
}

VolleyShape::Muzzle VolleyShape::AddBulletAtCircle(Vector2 pos, Vector2 aim, int index) const
{
    // The step ignores the count, so a thirteenth bullet starts where the first did.
    return {pos + aim.Rotated(CircleStep * static_cast<float>(index)) * m_radius, aim};
}

} // namespace Velmora

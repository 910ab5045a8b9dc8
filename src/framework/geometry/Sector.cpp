/*
 * Prepares a sector for its overlap test: Init turns the direction both ways into two edges and
 * projects their triangle on each in advance, leaving a test only its target to project.
 */
#include "framework/geometry/Sector.h"

namespace Dravik::Geometry {

Sector& Sector::Init(Vector2 pos, Vector2 dir, float r, float ha)
{
    Pos = pos;
    Dir = dir;
    R = r;
    HalfAngle = ha;
    Edge_L = Utils::Rotate(dir.Normalized(), ha) * r;
    Edge_R = Utils::Rotate(dir.Normalized(), -ha) * r;
    const std::array triangle{Vector2::Zero, Edge_L, Edge_R};
    Project_L = Utils::Project(Edge_L, triangle);
    Project_R = Utils::Project(Edge_R, triangle);
    return *this;
}

// With `ha` 120, the halves are turned by 60 and -60 and have a half angle of 60 each, so they
// meet along `dir`.
std::array<Sector, 2> Sector::Split(Vector2 pos, Vector2 dir, float r, float ha)
{
    const float half = ha / 2;
    std::array<Sector, 2> halves;
    halves[0].Init(pos, Utils::Rotate(dir, half), r, half);
    halves[1].Init(pos, Utils::Rotate(dir, -half), r, half);
    return halves;
}

} // namespace Dravik::Geometry

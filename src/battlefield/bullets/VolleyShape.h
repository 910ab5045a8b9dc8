#pragma once

#include "battlefield/bullets/EmitterEnums.h"
#include "shell/Prelude.h"

namespace Velmora {

class CsvEmitter;

// The figure in which the bullets of one volley start.
class VolleyShape {
public:
    struct Muzzle {
        Vector2 position;
        Vector2 direction;
    };

    VolleyShape() = default;
    explicit VolleyShape(const CsvEmitter& row);

    EmitterShape m_shape = EmitterShape::Point;
    PositionMode m_mode = PositionMode::Random;
    float m_size = 0;          // an edge's length in world units, or a ring's arc in degrees
    float m_radius = 0;        // from the shot point to where bullets appear
    float m_maxAngle = 180;    // degrees of a whole fan
    float m_intersection = 15; // degrees between neighbours in a fan

    // `count` bullets for a shot from `pos` along the unit vector `aim`. An unknown shape or mode cannot place
    // more than one, and gives none then.
    std::vector<Muzzle> Place(Vector2 pos, Vector2 aim, int count) const;

private:
    Muzzle GenPosAndDir_Point(Vector2 pos, Vector2 aim, int index, int count) const;
    Muzzle GenPosAndDir_Edge(Vector2 pos, Vector2 aim, int index, int count) const;
    Muzzle GenPosAndDir_Ring(Vector2 pos, Vector2 aim, int index, int count) const;
    Muzzle AddBulletAtCircle(Vector2 pos, Vector2 aim, int index) const;
    Muzzle Outwards(Vector2 pos, Vector2 heading) const { return {pos + heading * m_radius, heading}; }
};

} // namespace Velmora

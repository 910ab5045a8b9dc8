/*
 * Finds the gap between two rounded boxes, and the time at which a moving one first touches a
 * still one. Both add up the halves and the radii, which leaves a point against a single shape.
 * The sweep clips the travel to that shape's bounds, and solves for a circle only where the path
 * comes in by a corner.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Narrows [enter, leave] to the times at which start + t * travel lies within +-reach.
bool ClipToSlab(float start, float travel, float reach, float& enter, float& leave)
{
    // With no travel on this axis the division would give infinity or NaN. The point is in the
    // slab for the whole time or never.
    if (travel == 0) {
        return std::abs(start) <= reach;
    }
    const float first = (-reach - start) / travel;
    const float second = (reach - start) / travel;
    enter = std::max(enter, std::min(first, second));
    leave = std::min(leave, std::max(first, second));
    return enter <= leave;
}

// For a circle round the origin.
std::optional<float> TimeToCircle(Vector2 start, Vector2 travel, float radius)
{
    const float outside = Dot(start, start) - radius * radius;
    if (outside <= 0) {
        return 0.0f;
    }
    const float approach = -Dot(start, travel);
    const float speedSquared = Dot(travel, travel);
    // Solves for the time at which the distance to the centre equals the radius. From (-5, 0) with
    // travel (10, 0) and radius 1, `outside` is 24, `approach` 50 and the discriminant 100, so the
    // time is (50 - 10) / 100 = 0.4.
    const float discriminant = approach * approach - speedSquared * outside;
    // Moving away or standing still ends here, so the division below never sees a speed of 0.
    if (approach <= 0 || discriminant < 0) {
        return std::nullopt;
    }
    const float time = (approach - std::sqrt(discriminant)) / speedSquared;
    return time <= 1 ? std::optional(time) : std::nullopt;
}

} // namespace

Separation Separate(const Shape& a, const Shape& b)
{
    const Vector2 apart = a.center - b.center;
    // An offset of 0 counts as positive, so shapes with the same centre still get a unit normal.
    const Vector2 side{apart.x < 0 ? -1.0f : 1.0f, apart.y < 0 ? -1.0f : 1.0f};
    const float x = std::abs(apart.x) - a.half.x - b.half.x;
    const float y = std::abs(apart.y) - a.half.y - b.half.y;
    const float radius = a.radius + b.radius;
    // Beyond both sides the nearest place is a corner: with x 3, y 4 and a radius of 1 the gap is
    // 4 and the normal (0.6, 0.8).
    if (x > 0 && y > 0) {
        const float distance = std::sqrt(x * x + y * y);
        return {distance - radius, {side.x * x / distance, side.y * y / distance}};
    }
    // The greater value is the side with the shorter way out.
    return x > y ? Separation{x - radius, {side.x, 0}} : Separation{y - radius, {0, side.y}};
}

std::optional<float> TimeOfImpact(const Shape& moving, Vector2 travel, const Shape& still)
{
    const Vector2 start = moving.center - still.center;
    const Vector2 half = moving.half + still.half;
    const float radius = moving.radius + still.radius;
    if (half.x == 0 && half.y == 0) {
        return TimeToCircle(start, travel, radius);
    }

    float enter = 0;
    float leave = 1;
    if (!ClipToSlab(start.x, travel.x, half.x + radius, enter, leave) ||
        !ClipToSlab(start.y, travel.y, half.y + radius, enter, leave)) {
        return std::nullopt;
    }
    const Vector2 at = start + travel * enter;
    // Along the flat sides the bounds are the shape itself, so the time of entry stands.
    if (radius == 0 || std::abs(at.x) <= half.x || std::abs(at.y) <= half.y) {
        return enter;
    }
    // It came in by a corner of the bounds, where the shape is round.
    const Vector2 corner{std::copysign(half.x, at.x), std::copysign(half.y, at.y)};
    return TimeToCircle(start - corner, travel, radius);
}

} // namespace Engine

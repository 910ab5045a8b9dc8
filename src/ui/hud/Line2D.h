#pragma once

#include "shell/Prelude.h"

namespace Velmora {

// A segment, with the coefficients of its line: A x + B y + C = 0.
class Line2D {
public:
    static constexpr int COLINE = 0;
    static constexpr int CROSS = 1;
    static constexpr int PARALLEL = 2;
    static constexpr int NOT_CROSS = 3;
    static constexpr double EPS = 1e-4;

    Line2D(Vector2 first, Vector2 second);

    Vector2 point1;
    Vector2 point2;
    float A = 0;
    float B = 0;
    float C = 0;

    // After a change of the points.
    void calcCoefficient();
    // How the segment from p1 to p2 meets this one. The point is zero unless they CROSS.
    int Intersection(Vector2 p1, Vector2 p2, Vector2& intersectantPoint) const;

    // Segments that only touch count as crossing.
    static bool checkCross(const Line2D& first, const Line2D& second);
    static bool isDoubleEqualZero(float x);
};

} // namespace Velmora

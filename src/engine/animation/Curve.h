#pragma once

#include "engine/animation/Ease.h"

#include <optional>
#include <vector>

namespace Engine {

// A number over a clip's time. It flows smoothly through its keys without overshooting them, except into a key that
// names an ease, and is level before the first key and after the last.
class Curve {
public:
    struct Key {
        float time = 0; // share of the clip, 0 to 1
        float value = 0;
        std::optional<Ease> ease; // of the span that ends here
    };

    Curve() = default;
    // `keys` must be in rising time and not empty. A curve that `wraps` flows on from its last key into its first.
    Curve(std::vector<Key> keys, bool wraps);

    float At(float time) const;

    // Bit for bit the same keys, and so the same value at every time.
    bool IsSameAs(const Curve& other) const;

private:
    // A key with the slope of the curve through it, side by side for the many curves of a frame.
    struct Point {
        Key key;
        float slope = 0;
    };

    std::vector<Point> m_points;
    // Every key holds the same value, so the curve holds it everywhere: a pose, or a part that a clip leaves alone.
    bool m_level = false;
};

} // namespace Engine

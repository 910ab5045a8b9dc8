#pragma once

#include "base/Color.h"
#include "base/OrderedMap.h"
#include "engine/render/Sprite.h"

#include <string>
#include <vector>

namespace Engine {

class Fields;

// A look that renderers share: a tint, a wash of plain colour over the sprite's shape (the frozen look), a glow, and
// for lines the picture that runs along them.
class Material final : public Asset {
public:
    Color tint{1, 1, 1, 1};
    // Painted over the sprite's silhouette; its alpha is the strength.
    Color wash{1, 1, 1, 0};
    // From 0, which covers what is behind, to 1, which only adds light.
    float glow = 0;

    // A line's pictures, shown in turn at `framesPerSecond` and moved along it by `scroll` lengths a second. Both go
    // by the parameter "_time", so they stand still when its owner stops counting.
    std::vector<Ref<Sprite>> frames;
    float framesPerSecond = 0;
    float scroll = 0;

    void Bind(Fields& fields);

    void SetFloat(const std::string& parameter, float value);
    // 0 for a parameter that was never set.
    float GetFloat(const std::string& parameter) const;

    // None without frames.
    const Sprite* CurrentFrame() const;
    float CurrentScroll() const;

private:
    OrderedMap<std::string, float> m_floats;
};

} // namespace Engine

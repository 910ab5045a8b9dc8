#pragma once

#include "screens/newrun/CarouselUnit.h"

namespace Engine {
class Animator;
}

namespace Velmora {

// A plain carousel tile, which stays visible while it wraps round.
class SelVerticalUnit final : public CarouselUnit {
public:
    float duration() const override { return 1; }
    void SetAniParams(float width) { viewWidth = width; }
    void SetSelected(bool selected);

    void Bind(Fields& fields) override;

private:
    // From the template.
    Ref<Animator> Ani;

    bool curSelected = false;
};

} // namespace Velmora

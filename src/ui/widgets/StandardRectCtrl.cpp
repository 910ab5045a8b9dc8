/*
 * Recomputes the panel's width each frame from the screen's ratio, capped at maxRatio.
 */
#include "ui/widgets/StandardRectCtrl.h"

#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Velmora {

void StandardRectCtrl::Bind(Fields& fields)
{
    fields.Optional("standardRatio", standardRatio);
    fields.Optional("v", v);
}

void StandardRectCtrl::OnFrame()
{
    constexpr Vector2 Standard{960, 540};
    const float ratio = std::min(static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()), maxRatio);
    if (ratio > standardRatio)
        RectTransform::Of(Owner()).SetSize(
            {(ratio * Standard.y - Standard.x) * (100 - v) / 100 + Standard.x, Standard.y});
}

} // namespace Velmora

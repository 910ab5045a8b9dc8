/*
 * Sizes an interface rectangle each frame from the screen's aspect ratio, and switches the canvas
 * between matching width and height.
 */
#include "battlefield/view/CanvasLayout.h"

#include "battlefield/Camera2D.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Velmora {

void CanvasLayout::Bind(Fields& fields)
{
    fields.Optional("Rect", Rect);
}

void CanvasLayout::OnCreate()
{
    Canvas = Require(Owner().GetInParents<Engine::Canvas>());
    if (!Rect)
        Rect = Require(Owner().Get<RectTransform>());
}

void CanvasLayout::OnFrame()
{
    const Vector2 screen = Screen::Size().ToFloat();
    const float aspect = screen.x / screen.y;
    // A 1024 by 768 screen has an aspect of 1.33, below 16:9, so the canvas matches width and the
    // rectangle stays 960 by 540.
    const bool narrow = aspect < Camera2D::standardRatio;
    Canvas->SetMatchWidthOrHeight(narrow ? 0 : 1);
    if (narrow)
        Rect->SetSize({standardWidth, standardHeight});
    else if (aspect > Camera2D::maxRatio)
        Rect->SetSize({maxWidth, standardHeight});
    else
        Rect->SetSize(Canvas->RectTrans().Size());
}

} // namespace Velmora

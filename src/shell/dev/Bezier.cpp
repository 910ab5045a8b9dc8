/*
 * Samples a cubic curve through four scene objects in every frame and hands the points to a line
 * renderer, so moving an object reshapes the line at once.
 */
#include "shell/dev/Bezier.h"

#include "battlefield/BezierUtils.h"

namespace Velmora {

void Bezier::Bind(Fields& fields)
{
    Behaviour::Bind(fields);
    fields.Required("StartPoint", StartPoint);
    fields.Required("ControlPoint_0", ControlPoint_0);
    fields.Required("ControlPoint_1", ControlPoint_1);
    fields.Required("EndPoint", EndPoint);
    fields.Optional("lineRenderer", lineRenderer);
    fields.Optional("segmentNum", segmentNum);
}

void Bezier::OnStart()
{
    // Settled before the first frame, because OnFrame uses the renderer without a check.
    if (!lineRenderer)
        lineRenderer = Owner().Get<LineRenderer>();
}

void Bezier::OnFrame()
{
    lineRenderer->positions =
        BezierUtils::GetBezierPoints(segmentNum, StartPoint->Position(), ControlPoint_0->Position(),
                                     ControlPoint_1->Position(), EndPoint->Position());
}

} // namespace Velmora

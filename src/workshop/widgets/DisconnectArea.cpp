/*
 * Shows or hides a drop zone and switches its highlight; the zone's type comes from its bound
 * fields.
 */
#include "workshop/widgets/DisconnectArea.h"

namespace Velmora {

void DisconnectArea::Bind(Fields& fields)
{
    fields.Required("DisconnectType", DisconnectType,
                    {{"Unit", DisconnectType::Unit}, {"Component", DisconnectType::Component}});
    fields.Required("HighlightObj", HighlightObj);
    fields.Required("NotHighlightObj", NotHighlightObj);
}

void DisconnectArea::SetShow(bool show)
{
    Owner().SetActive(show);
}

void DisconnectArea::UpdateHighlight(bool highlight)
{
    // One of the two objects is active after this, never both.
    HighlightObj->SetActive(highlight);
    NotHighlightObj->SetActive(!highlight);
}

} // namespace Velmora

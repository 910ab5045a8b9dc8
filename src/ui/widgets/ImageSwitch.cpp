/*
 * Swaps an image between two sprites; until the first SetSwitch the image keeps its own sprite.
 */
#include "ui/widgets/ImageSwitch.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Velmora {

void ImageSwitch::Bind(Fields& fields)
{
    fields.Required("Image", Image);
    fields.Required("On", On);
    fields.Required("Off", Off);
}

void ImageSwitch::SetSwitch(bool b)
{
    Image->sprite = b ? On : Off;
    CurSwitch = b;
}

} // namespace Velmora

/*
 * Gives a frame image the sprite for its organ's layer and clears it for other layers.
 */
#include "workshop/widgets/SkillNodeImgAutoTrans.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Velmora {

void SkillNodeImgAutoTrans::Bind(Fields& fields)
{
    fields.Required("Trigger", Trigger);
    fields.Required("Effector", Effector);
    fields.Optional("Img", Img);
}

void SkillNodeImgAutoTrans::SetType(SkillBigNodeType type)
{
    // Bind may leave Img empty; the first call then takes the image from the owner and keeps it.
    if (!Img)
        Img = Owner().Get<Image>();
    if (type == SkillBigNodeType::Trigger)
        Img->sprite = Trigger;
    else if (type == SkillBigNodeType::Effector)
        Img->sprite = Effector;
    else
        Img->sprite = nullptr;
}

} // namespace Velmora

/*
 * Paints a list of images in one of two colours, both worked out once in the constructor, so later
 * changes to the control's colour do not reach them.
 */
#include "ui/widgets/SelectableGroup.h"

#include "engine/ui/Image.h"

namespace Velmora {

SelectableGroup::SelectableGroup(Selectable& sel, std::string id, std::vector<Ref<Image>> sels)
    : ID(std::move(id)), Images(std::move(sels))
{
    constexpr Color White{1, 1, 1, 1};
    const Graphic* graphic = sel.Owner().Get<Graphic>();
    ColorBlock.normal = graphic ? graphic->color : White;
    // Halfway to white: a channel of 0.4 becomes 0.7.
    ColorBlock.highlighted = Lerp(ColorBlock.normal, White, 0.5f);
}

void SelectableGroup::SetHighlightColor()
{
    for (const Ref<Image>& image : Images)
        image->color = ColorBlock.highlighted;
}

void SelectableGroup::SetNormalColor()
{
    for (const Ref<Image>& image : Images)
        image->color = ColorBlock.normal;
}

} // namespace Velmora

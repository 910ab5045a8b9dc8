/*
 * Fits an outline around a sub-tree by laying it out again from the icon's node and turning its
 * extent into canvas units. The frame sits on the head's icon, and the border inside is shifted to
 * cover the cells.
 */
#include "workshop/widgets/MapComponentSelectFrame.h"

#include "engine/ui/RectTransform.h"
#include "nodegraph/SkillNodeEx.h"
#include "workshop/map/UISkillWorkshopUtils.h"

namespace Velmora {

using UISkillWorkshopUtils::MapNodeGapX;
using UISkillWorkshopUtils::MapNodeGapY;

void MapComponentSelectFrame::Bind(Fields& fields)
{
    fields.Required("Border", Border);
}

void MapComponentSelectFrame::ShowData(const SkillNodeIcon& icon)
{
    if (icon.CurMode != SkillNodeIcon::Mode::MainMap)
        return;
    Owner().SetActive(true);

    MapExtent extent;
    for (const auto& column : SkillNodeEx::CalculateSkillMap(*icon.SkillNode))
        for (const SkillMapEntry& entry : column)
            extent.Include(entry.depth, entry.x);

    RectTransform& rect = RectTransform::Of(Owner());
    // One is added because the extent runs between cell centres: maxX 2, maxY 1 and minY -1 give
    // 336 by 288.
    rect.SetSize({(extent.maxX + 1) * MapNodeGapX, (extent.maxY - extent.minY + 1) * MapNodeGapY});
    rect.SetAnchoredPosition(icon.Rect->AnchoredPosition());
    // The head is in the middle of its cell, and not half way up a lopsided tree.
    Border->SetAnchoredPosition({-MapNodeGapX / 2, -(extent.maxY + extent.minY) / 2 * MapNodeGapY});
}

void MapComponentSelectFrame::Hide()
{
    Owner().SetActive(false);
}

} // namespace Velmora

#pragma once

#include "workshop/map/IDrawSkillNodeMap.h"

namespace Velmora {

// How far a drawing reaches, in grid cells from its head. Rows grow downwards.
struct MapExtent {
    float maxX = 0;
    float maxY = 0;
    float minY = 0;

    // Nothing drawn yet.
    static MapExtent Empty();
    void Include(float x, float y);
};

// Draws a tree of organs into any view of one. Lengths are canvas units.
namespace UISkillWorkshopUtils {

inline constexpr float MapModeOffset = 104;
inline constexpr float DragModeOffset = -37;
inline constexpr float MapNodeGapX = 112;
inline constexpr float MapNodeGapY = 96;
inline constexpr float InventoryComponentGapX = 32;
inline constexpr float InventoryComponentGapY = 32;
inline constexpr Vector2 InventoryComponentScale{0.5f, 0.5f};
inline constexpr float ComponentDetailOffsetX = 282;
inline constexpr float ComponentDetailOffsetY = 20;

using NodeAction = std::function<void(SkillNodeIcon&)>;
using SlotAction = std::function<void(SkillNodeSlotUnit&)>;

// Replaces the view's drawing; the actions see each new widget. A failure is sent as a bug report, and leaves what
// was drawn until then with an extent of one column.
MapExtent DrawSkillNodeMap(IDrawSkillNodeMap& map, SkillNode& headNode, bool showSlot,
                           const NodeAction& nodeAction = {}, const SlotAction& slotAction = {});
// Where a grid cell lies in the view.
Vector2 CalcNodePosition(const IDrawSkillNodeMap& map, float x, float y);

// These take a widget from the view's pool and list it, or the reverse.
SkillNodeIcon& GetMapSkillNodeUnit(IDrawSkillNodeMap& map);
SkillNodeSlotUnit& GetSkillNodeSlotUnit(IDrawSkillNodeMap& map);
SkillNodeLineUnit& GetSkillNodeLineUnit(IDrawSkillNodeMap& map);
void ReleaseSkillNodeUnit(IDrawSkillNodeMap& map, SkillNodeIcon& unit);
void ReleaseSkillNodeSlotUnit(IDrawSkillNodeMap& map, SkillNodeSlotUnit& unit);
void ReleaseSkillNodeLineUnit(IDrawSkillNodeMap& map, SkillNodeLineUnit& unit);
void ReleaseAllSkillNodeUnit(IDrawSkillNodeMap& map);
void ReleaseAllSkillNodeSlotUnit(IDrawSkillNodeMap& map);
void ReleaseAllSkillNodeLineUnit(IDrawSkillNodeMap& map);
void ReleaseAllMapItem(IDrawSkillNodeMap& map);

} // namespace UISkillWorkshopUtils
} // namespace Velmora

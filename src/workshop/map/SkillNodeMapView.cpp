/*
 * Owns the pools that a drawn map takes its widgets from, and finds or marks the widgets listed as
 * drawn. CreateMapPools has to run before the first drawing, since the icon and line pool getters
 * require a pool that exists.
 */
#include "workshop/map/SkillNodeMapView.h"

#include "nodegraph/SkillNode.h"

namespace Velmora {

void SkillNodeMapView::CreateMapPools(SceneObject& parent)
{
    mapIconPool.emplace(parent);
    mapLinePool.emplace(parent);
    // In other modes MapSlotPool gives null, so an empty node cannot be drawn there.
    if (m_mode == DrawMapMode::MainMap)
        mapSlotPool.emplace(parent);
}

SkillNodeIcon* SkillNodeMapView::IconOf(const SkillNode* node) const
{
    for (const Ref<SkillNodeIcon>& icon : m_icons)
        if (icon->SkillNode.Get() == node)
            return icon.Get();
    return nullptr;
}

SkillNodeSlotUnit* SkillNodeMapView::SlotOf(const SkillNode* parent, int32_t index) const
{
    // A slot is known by its place, the parent and child index, not by its EmptyNode.
    for (const Ref<SkillNodeSlotUnit>& slot : m_slots)
        if (slot->EmptyNode->ParentNode() == parent && slot->EmptyNode->ChildIndex == index)
            return slot.Get();
    return nullptr;
}

void SkillNodeMapView::MarkIcon(const SkillNodeIcon* marked, NodeSelState state)
{
    for (const Ref<SkillNodeIcon>& icon : m_icons)
        icon->SetSelState(icon.Get() == marked ? state : NodeSelState::Default);
}

void SkillNodeMapView::MarkSlot(const SkillNodeSlotUnit* marked, NodeSelState state)
{
    for (const Ref<SkillNodeSlotUnit>& slot : m_slots)
        slot->SetSelState(slot.Get() == marked ? state : NodeSelState::Default);
}

} // namespace Velmora

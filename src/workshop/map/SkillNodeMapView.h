#pragma once

#include "workshop/map/IDrawSkillNodeMap.h"

namespace Velmora {

// The pools and lists that every view of a tree needs, and the ways to find and mark what was drawn.
class SkillNodeMapView : public IDrawSkillNodeMap {
public:
    Velmora::DrawMapMode DrawMapMode() const override { return m_mode; }
    SkillNodeIcon::Pool& MapIconPool() override { return Require(mapIconPool); }
    SkillNodeSlotUnit::Pool* MapSlotPool() override { return mapSlotPool ? &*mapSlotPool : nullptr; }
    SkillNodeLineUnit::Pool& MapLinePool() override { return Require(mapLinePool); }
    std::vector<Ref<SkillNodeIcon>>& SkillNodeIcons() override { return m_icons; }
    std::vector<Ref<SkillNodeSlotUnit>>& SkillNodeSlotUnits() override { return m_slots; }
    std::vector<Ref<SkillNodeLineUnit>>& SkillNodeLineUnits() override { return m_lines; }
    Velmora::BrainNodeUnit* BrainNodeUnit() const override { return nullptr; }

    // None when the drawing has no such widget.
    SkillNodeIcon* IconOf(const SkillNode* node) const;
    SkillNodeSlotUnit* SlotOf(const SkillNode* parent, int32_t index) const;

protected:
    explicit SkillNodeMapView(Velmora::DrawMapMode mode) : m_mode(mode) {}
    ~SkillNodeMapView() = default;

    void CreateMapPools(SceneObject& parent);
    // The given widget, if any, gets the state and all others of its kind Default.
    void MarkIcon(const SkillNodeIcon* marked, NodeSelState state);
    void MarkSlot(const SkillNodeSlotUnit* marked, NodeSelState state);

private:
    Velmora::DrawMapMode m_mode;
    std::optional<SkillNodeIcon::Pool> mapIconPool;
    std::optional<SkillNodeSlotUnit::Pool> mapSlotPool;
    std::optional<SkillNodeLineUnit::Pool> mapLinePool;
    std::vector<Ref<SkillNodeIcon>> m_icons;
    std::vector<Ref<SkillNodeSlotUnit>> m_slots;
    std::vector<Ref<SkillNodeLineUnit>> m_lines;
};

} // namespace Velmora

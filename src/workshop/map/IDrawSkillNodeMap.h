#pragma once

#include "workshop/widgets/SkillNodeIcon.h"
#include "workshop/widgets/SkillNodeLineUnit.h"
#include "workshop/widgets/SkillNodeSlotUnit.h"

namespace Velmora {

class BrainNodeUnit;

// Which kind of view a tree is drawn into.
enum class DrawMapMode : int32_t {
    MainMap,            // a brain's tree
    OtherMap,           // a component in detail
    ComponentInventory, // the small map on a card
    Drag,               // under the finger
};

// A view that UISkillWorkshopUtils draws a tree into. The lists hold the widgets of the current drawing, in order.
class IDrawSkillNodeMap {
public:
    virtual Velmora::DrawMapMode DrawMapMode() const = 0;
    virtual SkillNodeIcon::Pool& MapIconPool() = 0;
    // None in a view that shows no slots.
    virtual SkillNodeSlotUnit::Pool* MapSlotPool() = 0;
    virtual SkillNodeLineUnit::Pool& MapLinePool() = 0;
    virtual std::vector<Ref<SkillNodeIcon>>& SkillNodeIcons() = 0;
    virtual std::vector<Ref<SkillNodeSlotUnit>>& SkillNodeSlotUnits() = 0;
    virtual std::vector<Ref<SkillNodeLineUnit>>& SkillNodeLineUnits() = 0;
    // None in a view that shows no brain.
    virtual Velmora::BrainNodeUnit* BrainNodeUnit() const = 0;

protected:
    ~IDrawSkillNodeMap() = default;
};

} // namespace Velmora

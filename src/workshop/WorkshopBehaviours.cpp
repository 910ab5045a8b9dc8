/*
 * Ties the workshop's screens and widgets to the names by which content asks for them. It keeps no
 * state itself and only fills the registry it is given, so it has to run before content that uses
 * these names is loaded.
 */
#include "workshop/WorkshopBehaviours.h"

#include "engine/scene/BehaviourRegistry.h"
#include "workshop/SkillNodeInventoryScroll.h"
#include "workshop/UIMyOrgan.h"
#include "workshop/UINodeComponentDetail.h"
#include "workshop/UISkillViewOnly.h"
#include "workshop/editor/UISkillWorkshop.h"
#include "workshop/hints/WorkshopOpTip.h"
#include "workshop/hints/WorkshopOpTipPanel.h"
#include "workshop/widgets/BrainNodeUnit.h"
#include "workshop/widgets/DisconnectArea.h"
#include "workshop/widgets/MapComponentSelectFrame.h"
#include "workshop/widgets/MapDragLayer.h"
#include "workshop/widgets/NodeComponentUnit.h"
#include "workshop/widgets/PointerFloatingNodeUnit.h"
#include "workshop/widgets/PortPointUnit.h"
#include "workshop/widgets/SkillNodeIcon.h"
#include "workshop/widgets/SkillNodeImgAutoTrans.h"
#include "workshop/widgets/SkillNodeLineUnit.h"
#include "workshop/widgets/SkillNodeSlotUnit.h"

namespace Velmora {

// Each string equals its class name here, but content knows only the string. After renaming a
// class, keep the old string or change the content with it. A new behaviour needs its header above
// and a line here.
void RegisterWorkshopBehaviours(BehaviourRegistry& registry)
{
    registry.Add<BrainNodeUnit>("BrainNodeUnit");
    registry.Add<DisconnectArea>("DisconnectArea");
    registry.Add<MapComponentSelectFrame>("MapComponentSelectFrame");
    registry.Add<MapDragLayer>("MapDragLayer");
    registry.Add<NodeComponentUnit>("NodeComponentUnit");
    registry.Add<PointerFloatingNodeUnit>("PointerFloatingNodeUnit");
    registry.Add<PortPointUnit>("PortPointUnit");
    registry.Add<SkillNodeIcon>("SkillNodeIcon");
    registry.Add<SkillNodeImgAutoTrans>("SkillNodeImgAutoTrans");
    registry.Add<SkillNodeInventoryScroll>("SkillNodeInventoryScroll");
    registry.Add<SkillNodeLineUnit>("SkillNodeLineUnit");
    registry.Add<SkillNodeSlotUnit>("SkillNodeSlotUnit");
    registry.Add<UIMyOrgan>("UIMyOrgan");
    registry.Add<UINodeComponentDetail>("UINodeComponentDetail");
    registry.Add<UISkillViewOnly>("UISkillViewOnly");
    registry.Add<UISkillWorkshop>("UISkillWorkshop");
    registry.Add<WorkshopOpTip>("WorkshopOpTip");
    registry.Add<WorkshopOpTipPanel>("WorkshopOpTipPanel");
    // This type has no include under its own name, so its declaration must come in through one of
    // the headers above.
    registry.Add<WorkshopOpTipWithFillAni>("WorkshopOpTipWithFillAni");
}

} // namespace Velmora

/*
 * Shows the dragged organ at the pointer. ShowData draws either one icon or the whole sub-tree
 * into this map view, OnFrame moves the owner after the pointer, and Hide gives the widgets back
 * and switches the owner off.
 */
#include "workshop/widgets/PointerFloatingNodeUnit.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "nodegraph/SkillNode.h"
#include "workshop/map/UISkillWorkshopUtils.h"

namespace Velmora {

void PointerFloatingNodeUnit::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("Rect", Rect);
}

void PointerFloatingNodeUnit::OnCreate()
{
    UIContent::OnCreate();
    CreateMapPools(Rect->Owner());
}

void PointerFloatingNodeUnit::OnFrame()
{
    FollowPointer();
}

void PointerFloatingNodeUnit::ShowData(Velmora::SkillNode& node, bool onlySelf)
{
    Owner().SetActive(true);
    SkillNode = &node;
    if (onlySelf) {
        SkillNodeIcon& icon = UISkillWorkshopUtils::GetMapSkillNodeUnit(*this);
        icon.ShowData(node, SkillNodeIcon::Mode::OtherMap);
        icon.SetPosition(UISkillWorkshopUtils::CalcNodePosition(*this, 0, 0));
    } else {
        UISkillWorkshopUtils::DrawSkillNodeMap(*this, node, false);
    }
    // Moved at once, or the widgets would stay where the last drag ended until the next OnFrame.
    FollowPointer();
}

void PointerFloatingNodeUnit::Hide()
{
    UISkillWorkshopUtils::ReleaseAllMapItem(*this);
    Owner().SetActive(false);
}

void PointerFloatingNodeUnit::SetDraggingReplaceState(DraggingReplaceState state)
{
    // The head is looked up by its node on each call, and without an icon for that node the call
    // does nothing.
    if (SkillNodeIcon* head = IconOf(SkillNode.Get()))
        head->SetDraggingReplaceState(state);
}

void PointerFloatingNodeUnit::FollowPointer()
{
    Owner().SetPosition(Require(Camera::Main()).ScreenToWorldPoint(Input::I().PrimaryTouch().position));
}

} // namespace Velmora

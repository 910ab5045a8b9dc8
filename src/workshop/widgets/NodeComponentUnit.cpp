/*
 * Shows a stored component as a pooled card, which is itself the view that its small map is drawn
 * into. OnCreate makes the map's pools, ShowData fills the head's icon and draws the sub-tree, and
 * OnRelease hands the drawing back. Clicks and drags leave through callbacks that the card's user
 * sets.
 */
#include "workshop/widgets/NodeComponentUnit.h"

#include "nodegraph/SkillNode.h"
#include "ui/Widgets.h"
#include "workshop/UINodeComponentDetail.h"
#include "workshop/map/UISkillWorkshopUtils.h"

namespace Velmora {

void NodeComponentUnit::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("AreaTrans", AreaTrans);
    fields.Required("SkillNodeIcon", SkillNodeIcon);
    fields.Required("UnitBtn", UnitBtn);
    fields.Required("DescBtn", DescBtn);
    fields.Required("SplitBtn", SplitBtn);
    fields.Required("HighlightObj", HighlightObj);
    fields.Required("ReplaceSelObj", ReplaceSelObj);
}

void NodeComponentUnit::OnCreate()
{
    UIContent::OnCreate();
    OpManagerExt::AddClickOp(*UnitBtn, [this] { CallIfSet(Action_OnClickUnitBtn, *this); });
    OpManagerExt::AddClickOp(*SplitBtn, [this] { CallIfSet(Action_OnClickSplitBtn, *this); });
    // The node is read at the click, so ShowData must have set one by then.
    OpManagerExt::AddClickOp(*DescBtn, [this] { UINodeComponentDetail::Open(*SkillNode); });
    // Needs AreaTrans from Bind, and must come before the first ShowData.
    CreateMapPools(*AreaTrans);
}

void NodeComponentUnit::OnGet()
{
    SkillNodeIcon->SetToDefault();
    Owner().SetActive(true);
    SetSelState(NodeSelState::Default);
}

void NodeComponentUnit::OnRelease()
{
    UISkillWorkshopUtils::ReleaseAllMapItem(*this);
    // The click callbacks are not touched here and stay set until they are replaced.
    SetDragCallBack({}, {}, {});
    SetSelState(NodeSelState::Default);
    Owner().SetActive(false);
}

void NodeComponentUnit::ShowData(Velmora::SkillNode& node)
{
    SkillNode = &node;
    // This icon is a fixed part of the card, so it is reset by hand between components.
    SkillNodeIcon->SetToDefault();
    SkillNodeIcon->ShowData(node, SkillNodeIcon::Mode::Inventory);
    // Slots must stay off, since this mode has no slot pool.
    UISkillWorkshopUtils::DrawSkillNodeMap(*this, node, false);
}

void NodeComponentUnit::SetCompatibleState(CompatibleState state)
{
    SkillNodeIcon->SetCompatibleState(state);
}

void NodeComponentUnit::SetSelState(NodeSelState state)
{
    HighlightObj->SetActive(state == NodeSelState::Selected);
    ReplaceSelObj->SetActive(state == NodeSelState::ReplaceSelected);
}

} // namespace Velmora

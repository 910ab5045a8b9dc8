/*
 * Shows one brain's tab and, while it is selected and visible, a "used/limit" count of its nodes.
 * ShowData only stores the brain; UpdateHighlight or a connection event then refreshes the text,
 * so the brain should be set before the tab is highlighted. Clicks are passed on with the tab's
 * Index.
 */
#include "ui/icons/BrainPageIcon.h"

#include "nodegraph/BrainNode.h"
#include "nodegraph/SkillNodeEx.h"
#include "progress/Player.h"
#include "ui/Widgets.h"
#include "ui/widgets/SimpleAnimation.h"

namespace Velmora {

void BrainPageIcon::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("SelectedObj", SelectedObj);
    fields.Required("UnselectedObj", UnselectedObj);
    fields.Required("IconBtn", IconBtn);
    fields.Required("ConnectedNodeText", ConnectedNodeText);
    fields.Required("Ani", Ani);
}

void BrainPageIcon::OnCreate()
{
    UIContent::OnCreate();
    OpManagerExt::AddClickOp(*IconBtn, [this] { CallIfSet(Action_OnClickBrainIcon, Index); });
    EventHub& hub = EventHub::I();
    // The handlers ignore which brain changed: each tab hears the event, and UpdateBrainNodeCount
    // lets only a selected, visible one redraw.
    hub.OnConnectToBrain.Add(this, [this](Actor*, SkillNode&) { UpdateBrainNodeCount(); });
    hub.OnDisconnectFromBrain.Add(this, [this](Actor*, SkillNode&, Velmora::BrainNode*) { UpdateBrainNodeCount(); });
}

void BrainPageIcon::ShowData(Velmora::BrainNode* brain)
{
    BrainNode = brain;
}

void BrainPageIcon::UpdateHighlight(bool b)
{
    // Stored before the count is updated, because UpdateBrainNodeCount returns early for an
    // unselected tab.
    Selected = b;
    SelectedObj->SetActive(b);
    UnselectedObj->SetActive(!b);
    UpdateBrainNodeCount();
}

void BrainPageIcon::UpdateBrainNodeCount()
{
    const Player* player = Player::GetPlayer();
    // When skipped, the old text stays until the next refresh that passes these checks.
    if (!player || !BrainNode || !Selected || !Owner().IsActiveInHierarchy())
        return;
    ConnectedNodeText->SetText(fmt::format("{0}/{1}", SkillNodeEx::ChildNodeCapacity(*BrainNode, false),
                                           player->GetBrainNodeLimit(*BrainNode)));
}

void BrainPageIcon::PlayLimitAni()
{
    Ani->Play();
}

} // namespace Velmora

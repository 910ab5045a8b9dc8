/*
 * Draws the tree under one head organ as a map of its own, scales the map to fit, and selects the
 * head. Taps and cursor hits both end in SetCurrentSelectSkillNodeIcon, which moves the mark and
 * the info panel together.
 */
#include "workshop/UINodeComponentDetail.h"

#include "nodegraph/SkillNode.h"
#include "ui/Widgets.h"
#include "workshop/map/UISkillWorkshopUtils.h"

namespace Velmora {

using namespace UISkillWorkshopUtils;

void UINodeComponentDetail::Open(SkillNode& head)
{
    Require(UIManager::I().ShowUIContent<UINodeComponentDetail>("UINodeComponentDetail")).ShowUI(head);
}

void UINodeComponentDetail::Bind(Fields& fields)
{
    SkillMapScreen::Bind(fields);
    fields.Required("CloseBtn", CloseBtn);
}

void UINodeComponentDetail::OnCreate()
{
    SkillMapScreen::OnCreate();
    BindSticks();
    const auto close = [this] { CloseUI(); };
    OpManagerExt::AddClickOp(*CloseBtn, close);
    AddHotkeyButtonOp(HotkeyDefine::Escape, close);
    AddHotkeyButtonOp(HotkeyDefine::SkillWorkShopComponent, close);
}

void UINodeComponentDetail::ShowUI(SkillNode& skillNode)
{
    // The icons have to be drawn first: the extent comes from the drawing, and IconOf below can
    // only find the head's icon once it exists.
    const MapExtent extent = DrawSkillNodeMap(*this, skillNode, false, [this](SkillNodeIcon& icon) {
        icon.Action_OnClickIconBtn = [this](SkillNodeIcon& tapped) { SetCurrentSelectSkillNodeIcon(&tapped); };
    });
    FitMapTo(extent, {MapNodeGapX, MapNodeGapY / 2});
    SetMapAnchoredPosition({});
    SetCurrentSelectSkillNodeIcon(IconOf(&skillNode));
}

void UINodeComponentDetail::SetCurrentSelectSkillNodeIcon(SkillNodeIcon* icon)
{
    // A null icon is allowed: it is stored, and the panel is then asked to show no organ.
    currentSelectSkillNodeIcon = icon;
    MarkIcon(icon, NodeSelState::Selected);
    ShowNodeInfoAndRefreshOps(icon ? icon->SkillNode.Get() : nullptr);
}

bool UINodeComponentDetail::OnCursorHit(SceneObject& hit, bool select)
{
    // The hits go on through the popup, to the icons of the screen below.
    auto* icon = hit.IsChildOf(Owner()) ? hit.GetInParents<SkillNodeIcon>() : nullptr;
    // Hovering over an icon also counts as a hit, but only a press with select changes the
    // selection.
    if (icon && select)
        SetCurrentSelectSkillNodeIcon(icon);
    return icon != nullptr;
}

} // namespace Velmora

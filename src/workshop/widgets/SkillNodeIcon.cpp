/*
 * Draws one organ as a pooled icon and turns input on its button into callbacks. OnCreate wires
 * the button once; after that each use runs from OnGet through ShowData and the state setters to
 * OnRelease, which drops the node and the callbacks. A hold is timed across several methods:
 * pointer down starts longPressElapsed, OnFrame adds to it, and TriggerLongPress clears it and
 * reports the hold.
 */
#include "workshop/widgets/SkillNodeIcon.h"

#include "data/assets/AssetManager.h"
#include "data/rows/NodeRows.h"
#include "nodegraph/SkillNode.h"
#include "ui/Widgets.h"
#include "ui/widgets/VelmoraButton.h"
#include "workshop/widgets/PortPointUnit.h"

namespace Velmora {

void SkillNodeIcon::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    m_look.Bind(fields);
    fields.Required("Ani", Ani);
    fields.Required("IconBtn", IconBtn);
    fields.Required("FrontCompatibleObj", FrontCompatibleObj);
    fields.Required("FullyCompatibleObj", FullyCompatibleObj);
    fields.Required("ForbidTipObj", ForbidTipObj);
    fields.Required("PermitTipObj", PermitTipObj);
    fields.Required("RarityImgs", RarityImgs);
    fields.Required("LineStartTrans", LineStartTrans);
    fields.Required("LineEndTrans", LineEndTrans);
    fields.Required("PortTrans", PortTrans);
    fields.Required("FrameObj", FrameObj);
    fields.Required("IconContentTrans", IconContentTrans);
    fields.Required("IconImg", IconImg);
    fields.Required("WarningMarkObj", WarningMarkObj);
    fields.Required("ReserveTipObj", ReserveTipObj);
}

void SkillNodeIcon::OnCreate()
{
    UIContent::OnCreate();
    Rect = &RectTransform::Of(Owner());
    m_look.Collect(Owner());
    m_look.GrayTransImages.push_back(IconImg);

    // The callback is looked up at the moment of the tap, so a screen can set or change it long
    // after this line has run.
    OpManagerExt::AddClickOp(
        *IconBtn, [this] { CallIfSet(Action_OnClickIconBtn, *this); }, false);
    // Zero starts the count; an empty value means that no press is being timed.
    IconBtn->Action_OnPointerDown = [this](VelmoraButton&, const PointerEvent&) { longPressElapsed = 0; };
    // The start of a drag counts as a release, so a slow drag never turns into a hold.
    IconBtn->Action_OnPointerUp = [this](VelmoraButton&, const PointerEvent&) {
        if (enableLongPress)
            longPressElapsed.reset();
    };
}

void SkillNodeIcon::OnFrame()
{
    if (!longPressElapsed)
        return;
    *longPressElapsed += Time::Delta();
    // The limit must be passed, not just reached: with a limit of 0.5 and frames of 0.25 seconds,
    // the hold comes on the third frame, at 0.75.
    if (*longPressElapsed > longPressTime)
        TriggerLongPress();
}

void SkillNodeIcon::OnGet()
{
    Rect->SetAnchor(anchor);
    Owner().SetLocalScale(1);
    Rect->SetSize(size);
    IconContentTrans->SetAnchoredPosition({});
    // The marks are cleared before the icon becomes active, so it does not appear with those of
    // its last use.
    SetToDefault();
    Owner().SetActive(true);
}

void SkillNodeIcon::OnRelease()
{
    Owner().name = "released icon";
    SkillNode = nullptr;
    // The callbacks belong to the screen that had the icon. If they stayed, taps and drags of the
    // next use would still reach that screen.
    SetDragCallBack({}, {}, {});
    Action_OnClickIconBtn = {};
    Action_OnLongPressed = {};
    enableLongPress = false;
    longPressElapsed.reset();
    Owner().SetActive(false);
}

void SkillNodeIcon::ShowData(Velmora::SkillNode& node, Mode mode)
{
    const CsvSkillNode& row = node.Row();
    Owner().name = fmt::format("{}{}{}", row.id, row.desc, node.GetHashCode());
    SkillNode = &node;
    CurMode = mode;

    IconImg->sprite = AssetManager::LoadSkillIcon(row.icon, &Owner());
    m_look.SetType(node.SkillBigNodeType);
    // A quality of 3 lights the picture at index 2; a quality of 0, or one beyond the list, lights
    // none.
    for (int i = 0; i < SizeOf(RarityImgs); ++i)
        RarityImgs[i]->SetActive(static_cast<int>(row.quality) == i + 1);
    FrameObj->SetActive(mode == Mode::MainMap);
    PortTrans->SetActive(mode == Mode::Inventory);
    // In the other modes, dots from an earlier use stay in the list and are hidden with PortTrans,
    // under which they were loaded.
    if (mode == Mode::Inventory)
        ShowPorts(node.MaxChildNodeCount);
    // The reason is read just here, so a change to it shows after the next ShowData.
    WarningMarkObj->SetActive(mode == Mode::MainMap && !node.AbnormalEffectReason.Empty());
}

void SkillNodeIcon::ShowPorts(int count)
{
    UIExt::ShowFirst(PortPointUnits, count,
                     [this] { return UIManager::I().LoadUIContent<PortPointUnit>("PortPointUnit", PortTrans.Get()); });
    // A dot that has just been loaded gets its first picture from this loop.
    for (const Ref<PortPointUnit>& port : PortPointUnits)
        port->SetCompatible(CompatibleState::Default);
}

void SkillNodeIcon::SetPosition(Vector2 anchoredPosition)
{
    Rect->SetAnchoredPosition(anchoredPosition);
}

void SkillNodeIcon::SetSelState(NodeSelState state)
{
    CurIconSelState = state;
    m_look.SetSelState(state);
}

void SkillNodeIcon::SetCompatibleState(CompatibleState state)
{
    CurCompatibleState = state;
    FrontCompatibleObj->SetActive(state == CompatibleState::Front);
    FullyCompatibleObj->SetActive(state == CompatibleState::Fully);
    m_look.SetGray(state == CompatibleState::None);
    for (const Ref<PortPointUnit>& port : PortPointUnits)
        port->SetCompatible(CompatibleState::Default);
}

void SkillNodeIcon::SetDraggingReplaceState(DraggingReplaceState state)
{
    CurDragingReplaceState = state;
    ForbidTipObj->SetActive(state == DraggingReplaceState::Forbid);
    PermitTipObj->SetActive(state == DraggingReplaceState::Permit);
}

void SkillNodeIcon::SetReserveState(bool reserve)
{
    CurReserveState = reserve;
    ReserveTipObj->SetActive(reserve);
}

void SkillNodeIcon::SetToDefault()
{
    // The setters are used rather than the fields, so that each stored state and the objects that
    // show it change together.
    SetCompatibleState(CompatibleState::Default);
    SetSelState(NodeSelState::Default);
    SetDraggingReplaceState(DraggingReplaceState::Default);
    SetReserveState(false);
}

void SkillNodeIcon::PlayPlaced()
{
    Ani->Play("placed");
}

void SkillNodeIcon::SetLongPress(bool enable, float seconds)
{
    enableLongPress = enable;
    // OnFrame compares with this value every frame, so a new limit also applies to a press that is
    // already being timed.
    longPressTime = seconds;
}

void SkillNodeIcon::TriggerLongPress()
{
    // Cleared before the callback runs, so one press gives one hold, and a count started by the
    // callback itself is not lost.
    longPressElapsed.reset();
    CallIfSet(Action_OnLongPressed, *this);
}

} // namespace Velmora

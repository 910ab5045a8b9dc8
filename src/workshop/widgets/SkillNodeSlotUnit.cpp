/*
 * Shows a free port on a map and reports taps on it. OnCreate wires the button once; for each use
 * OnGet resets the states, ShowData ties the widget to its port, and OnRelease unties it. The
 * state setters store the state and change the look together.
 */
#include "workshop/widgets/SkillNodeSlotUnit.h"

#include "nodegraph/SkillNode.h"
#include "ui/Widgets.h"

namespace Velmora {

void SkillNodeSlotUnit::Bind(Fields& fields)
{
    SkillWorkshopUnit::Bind(fields);
    m_look.Bind(fields);
    fields.Required("LineStartTrans", LineStartTrans);
    fields.Required("LineEndTrans", LineEndTrans);
    fields.Required("AvalibleTipObj", AvalibleTipObj);
    fields.Required("IconBtn", IconBtn);
}

void SkillNodeSlotUnit::OnCreate()
{
    SkillWorkshopUnit::OnCreate();
    Rect = &RectTransform::Of(Owner());
    OpManagerExt::AddClickOp(*IconBtn, Handler(this, &SkillNodeSlotUnit::ClickSlotBtn), false);
    m_look.Collect(Owner());
}

void SkillNodeSlotUnit::OnGet()
{
    Owner().SetActive(true);
    SetSelState(NodeSelState::Default);
    SetAvailableState(State::Default);
}

void SkillNodeSlotUnit::OnRelease()
{
    EmptyNode = nullptr;
    // A callback left here would send taps from the next use to the old screen.
    Action_OnClickSlotBtn = {};
    SetAvailableState(State::Default);
    Owner().SetActive(false);
}

void SkillNodeSlotUnit::ShowData(Velmora::EmptyNode& empty)
{
    EmptyNode = &empty;
    m_look.SetType(empty.SkillBigNodeType);
}

void SkillNodeSlotUnit::SetPosition(Vector2 anchoredPosition)
{
    Rect->SetAnchoredPosition(anchoredPosition);
}

void SkillNodeSlotUnit::SetSelState(NodeSelState state)
{
    CurIconSelState = state;
    m_look.SetSelState(state);
}

void SkillNodeSlotUnit::SetAvailableState(State state)
{
    CurAvailableState = state;
    // Available shows the tip, NotAvailable turns the slot gray and Default does neither, so each
    // call also undoes the state before it.
    m_look.SetGray(state == State::NotAvailable);
    AvalibleTipObj->SetActive(state == State::Available);
}

void SkillNodeSlotUnit::ClickSlotBtn()
{
    CallIfSet(Action_OnClickSlotBtn, *this);
}

} // namespace Velmora

/*
 * Reports clicks on one experiment entry and keeps its lamp in step with the switch events of the
 * EventHub. A click does not touch the lamp: only an event that carries this entry's ID does.
 */
#include "screens/lab/ExperimentUnit.h"

#include "engine/ui/Button.h"
#include "shell/EventHub.h"
#include "shell/OpManagerExt.h"

namespace Velmora {

void ExperimentUnit::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("UnitBtn", UnitBtn);
    fields.Required("HighlightObj", HighlightObj);
    fields.Required("OnObj", OnObj);
    fields.Required("OffObj", OffObj);
}

void ExperimentUnit::OnCreate()
{
    UIContent::OnCreate();
    OpManagerExt::AddClickOp(*UnitBtn, Handler(this, &ExperimentUnit::OnClickUnitBtn));
    EventHub::I().OnSwitchExperiment += Handler(this, &ExperimentUnit::OnSwitchExperiment);
}

void ExperimentUnit::OnDestroy()
{
    UIContent::OnDestroy();
    // Pairs with the subscription in OnCreate; without it the hub would keep a handler bound to a
    // destroyed unit.
    EventHub::I().OnSwitchExperiment -= Handler(this, &ExperimentUnit::OnSwitchExperiment);
}

void ExperimentUnit::UpdateHighlight(bool highlight)
{
    HighlightObj->SetActive(highlight);
}

void ExperimentUnit::OnClickUnitBtn()
{
    CallIfSet(Action_OnClickUnitBtn, *this, ID);
}

void ExperimentUnit::OnSwitchExperiment(int32_t id, bool on)
{
    // Each entry hears of each switch, so one with ID 3 ignores an event for 5.
    if (id != ID)
        return;
    OnObj->SetActive(on);
    OffObj->SetActive(!on);
}

} // namespace Velmora

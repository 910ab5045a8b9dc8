/*
 * Adds the damage scale to a trigger's row data and announces its activations on the event hub.
 */
#include "nodegraph/triggers/SkillTriggerNode.h"

#include "nodegraph/SkillNodeCsvEx.h"
#include "shell/EventHub.h"

namespace Velmora {

void SkillTriggerNode::SetCsvData_Internal(const Velmora::CsvSkillNode& row, DRandom& generator)
{
    // Both steps take the same generator, so their order can affect the numbers each one draws.
    SkillNode::SetCsvData_Internal(row, generator);
    damageEffectcale = SkillNodeCsvEx::GetDamageEffectScale(*this, generator);
}

void SkillTriggerNode::TriggerActivate()
{
    EventHub::I().NotifyOnSkillNodeActivate(*this);
}

} // namespace Velmora

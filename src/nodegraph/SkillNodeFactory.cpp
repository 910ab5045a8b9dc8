/*
 * Picks the class of a node from the script name in its table row and makes an instance of it. A
 * fixed table pairs each name with a function that builds the matching class; HasClass and
 * Construct both search it, so they agree on which names exist. A new node class needs an entry
 * there before a row can use it.
 */
#include "nodegraph/SkillNodeFactory.h"

#include "data/CsvManager.h"
#include "data/rows/NodeRows.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/effects/BeamEffectNode.h"
#include "nodegraph/effects/BuffEffectNode.h"
#include "nodegraph/effects/MeleeEffectNode.h"
#include "nodegraph/effects/ProjectileNode.h"
#include "nodegraph/effects/RayEffectNode.h"
#include "nodegraph/effects/SummonEffectNode.h"
#include "nodegraph/effects/SuppliesEffectNode.h"
#include "nodegraph/triggers/AdjusterTriggerNode.h"
#include "nodegraph/triggers/ChargeTriggerNode.h"
#include "nodegraph/triggers/DiffuseTriggerNode.h"
#include "nodegraph/triggers/DirectTriggerNode.h"
#include "nodegraph/triggers/IndirectTriggerNode.h"
#include "nodegraph/triggers/MarkTriggerMode.h"
#include "nodegraph/triggers/MonitorTriggerNode.h"

namespace Velmora {
namespace {

using Constructor = Ref<SkillNode> (*)();

// Wraps Make so that every class yields a function of the same signature, returning the base
// reference, which lets them share one table.
template <class T>
Ref<SkillNode> New()
{
    return Make<T>();
}

Constructor FindConstructor(std::string_view scriptName)
{
    static constexpr std::pair<std::string_view, Constructor> ConstructorInfos[] = {
        {"BrainNode", New<BrainNode>},
        {"AdjusterTriggerNode", New<AdjusterTriggerNode>},
        {"AttackTriggerNode", New<AttackTriggerNode>},
        {"ChargeTriggerNode", New<ChargeTriggerNode>},
        {"DiffuseTriggerNode", New<DiffuseTriggerNode>},
        {"DirectTriggerNode", New<DirectTriggerNode>},
        {"IndirectTriggerNode", New<IndirectTriggerNode>},
        {"MarkTriggerMode", New<MarkTriggerMode>},
        {"MonitorTriggerNode", New<MonitorTriggerNode>},
        {"BeamEffectNode", New<BeamEffectNode>},
        {"BuffEffectNode", New<BuffEffectNode>},
        {"MeleeEffectNode", New<MeleeEffectNode>},
        {"ProjectileNode", New<ProjectileNode>},
        {"RayEffectNode", New<RayEffectNode>},
        {"SummonEffectNode", New<SummonEffectNode>},
        {"SuppliesEffectNode", New<SuppliesEffectNode>},
    };
    // The match is exact, including case; a linear search is enough for so short a list.
    for (const auto& [name, constructor] : ConstructorInfos)
        if (name == scriptName)
            return constructor;
    return nullptr;
}

} // namespace

Ref<SkillTriggerNode> SkillNodeFactory::CreateSkillTrigger(int32_t id, DRandom& generator, int32_t levelCount)
{
    return CreateNode<SkillTriggerNode>(id, generator, levelCount);
}

bool SkillNodeFactory::HasClass(const std::string& scriptName)
{
    // Asks the table without making a node or logging an error, so a name can be tested
    // beforehand.
    return FindConstructor(scriptName) != nullptr;
}

const CsvSkillNode* SkillNodeFactory::RowOf(int32_t id)
{
    return CsvManager::I().GetCsvSkillNode(id);
}

// Reads only the script name. The node comes back without its row or any rolled values, and Row()
// throws until SetCsvData has bound it.
Ref<SkillNode> SkillNodeFactory::Construct(const CsvSkillNode& row)
{
    if (const Constructor constructor = FindConstructor(row.script_name))
        return constructor();
    // An unknown name is logged and gives null rather than throwing, so the result has to be
    // checked before use.
    Log::Error("not exist skill node {}", row.script_name);
    return nullptr;
}

} // namespace Velmora

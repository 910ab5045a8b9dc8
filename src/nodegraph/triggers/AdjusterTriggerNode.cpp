/*
 * Works out how much of the brain's capacity the node takes: the rolled capacity less a rebate
 * that depends on its present children. The rebate is computed at each call, so a change of
 * children needs no update here.
 */
#include "nodegraph/triggers/AdjusterTriggerNode.h"

#include "data/rows/NodeRows.h"
#include "nodegraph/SkillNodeCsvEx.h"
#include "nodegraph/effects/SummonEffectNode.h"

namespace Velmora {

void AdjusterTriggerNode::SetCsvData_Internal(const Velmora::CsvSkillNode& row, DRandom& generator)
{
    AttackTriggerNode::SetCsvData_Internal(row, generator);
    capacity = SkillNodeCsvEx::GetNodeCapacity(*this, generator);
}

int32_t AdjusterTriggerNode::GetCapacity() const
{
    // Held at 0: a capacity of 3 with a rebate of 4 takes nothing and gives nothing back.
    return std::max(0, capacity - Rebate());
}

int32_t AdjusterTriggerNode::Rebate() const
{
    OrderedSet<EnumNodeType> types;
    OrderedSet<int32_t> families;
    bool hasSummon = false;
    for (const Ref<SkillNode>& child : Children()) {
        types.Add(child->NodeType);
        families.Add(child->Row().basic_id);
        hasSummon = hasSummon || child->Is<SummonEffectNode>();
    }

    // The set sizes show how alike the children are. Three children with basic_id 7, 7, 9 make two
    // families, which is neither 1 nor 3, so SameNodeType and DiffOrganType both give 0. The
    // comparing cases need two children, as a single child would meet them trivially.
    const int32_t count = CurChildCount();
    switch (Entry()) {
    case SkillNodeEntry::PerOrganReduce: return count;
    case SkillNodeEntry::SameOrganType: return count >= 2 && types.Size() == 1 ? 4 : 0;
    case SkillNodeEntry::SameNodeType: return count >= 2 && families.Size() == 1 ? 4 : 0;
    case SkillNodeEntry::ExistSummonNode: return hasSummon ? 2 : 0;
    case SkillNodeEntry::DiffOrganType: return count >= 2 && std::cmp_equal(families.Size(), count) ? 2 : 0;
    case SkillNodeEntry::OnlyOneChild: return count == 1 ? 1 : 0;
    default: return 0;
    }
}

} // namespace Velmora

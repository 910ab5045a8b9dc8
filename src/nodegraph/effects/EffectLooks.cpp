/*
 * Works out the names of animations and prefabs from the buff that a node leads to, so that an
 * attack looks like the effect it carries. GetNearBuffNodeRes finds that buff and the other
 * functions build a name around it. Where no buff is found, the names fall back to "default".
 */
#include "nodegraph/SkillNodeEx.h"

#include "data/CsvManager.h"
#include "data/rows/ActorRows.h"
#include "data/rows/NodeRows.h"
#include "data/rows/SkillRows.h"
#include "nodegraph/effects/BuffEffectNode.h"
#include "nodegraph/effects/MeleeEffectNode.h"
#include "nodegraph/effects/ProjectileNode.h"
#include "nodegraph/effects/SummonEffectNode.h"
#include "skills/areas/AreaSkill.h"

namespace Velmora::SkillNodeEx {
namespace {

// Looks exactly two levels down and takes the first match in child order. The children themselves
// are not tested.
template <class Test>
const SkillNode* FirstGrandchild(const SkillNode& node, Test test)
{
    for (const Ref<SkillNode>& child : node.ChildNodes)
        for (const Ref<SkillNode>& grandchild : child->ChildNodes)
            if (test(*grandchild))
                return grandchild;
    return nullptr;
}

const std::string& BuffEffectOf(const SkillNode& buffNode)
{
    return Require(CsvManager::I().GetCsvActorBuff(buffNode.Row().buff_id)).buff_effect;
}

} // namespace

const std::string& GetNearBuffNodeRes(const SkillNode& node)
{
    // The function returns a reference, so the empty answer must outlive the call.
    static const std::string none;
    const SkillNode* buff = FirstGrandchild(node, [](const SkillNode& each) { return each.Is<BuffEffectNode>(); });
    return buff ? BuffEffectOf(*buff) : none;
}

const std::string& GetMutationSuffix(const SkillNode& node)
{
    static const std::string plain = "default";
    const std::string& effect = GetNearBuffNodeRes(node);
    return effect.empty() ? plain : effect;
}

std::string GetMutationAniNameMeleeOrProjectile(const SkillNode* node)
{
    if (!node || !(node->Is<MeleeEffectNode>() || node->Is<ProjectileNode>()))
        return {};
    // With ani_folder "slash" and a buff_effect "fire" this gives "slash_fire"; without a buff it
    // gives "slash_default".
    return node->Row().ani_folder + "_" + GetMutationSuffix(*node);
}

std::string GetOrganEffectSuffix(const SkillNode& node)
{
    // A copy, because the summon case below may replace it.
    std::string effect = GetNearBuffNodeRes(node);
    if (effect.empty() && node.Is<SummonEffectNode>()) {
        // A minion takes the colour of its own attack.
        const auto isAttack = [](const SkillNode& each) {
            return each.Is<SkillEffectNode>() && !each.Is<SummonEffectNode>();
        };
        if (const SkillNode* attack = FirstGrandchild(node, isAttack))
            effect = GetNearBuffNodeRes(*attack);
    }
    const std::string& base = Require(CsvManager::I().GetCsvSkillNodeEffect(node.Row().basic_id)).prefabs_name;
    // A name is used only if the inventory lists it. If "orb_fire" has no row, the result is
    // "orb_default".
    const bool listed = !effect.empty() && CsvManager::I().GetCsvOrganEffectInventory(base + "_" + effect);
    return base + "_" + (listed ? effect : "default");
}

std::string GetMutationAniAreaEffect(const BuffEffectNode& node, const AreaSkill& area)
{
    const std::string& effect = BuffEffectOf(node);
    // Tested first, since an area made by a buff gets the explosion name whatever the node's
    // parent is. For "fire" the results are "area_fireexplosion", "area_fire" and "aura_fire", or
    // an empty string if none applies.
    if (area.CreateBuff)
        return "area_" + effect + "explosion";
    if (node.IsAreaEffect())
        return "area_" + effect;
    return node.IsAuraEffect() ? "aura_" + effect : std::string();
}

} // namespace Velmora::SkillNodeEx

/*
 * Covers the skill-node side of the account record: the nodes reserved for a character and
 * difficulty, and the opacity of effects. SetAlphaData walks the player's brains and fills a table
 * keyed by node serial; GetAlpha reads it while the opacity is automatic, so its answers are as
 * old as the last fill.
 */
#include "progress/saves/GameData.h"

#include "nodegraph/BrainNode.h"
#include "nodegraph/SkillNodeEx.h"
#include "nodegraph/effects/SkillEffectNode.h"
#include "progress/Player.h"
#include "progress/diagnostics/BugReporter.h"

#include <limits>

namespace Velmora {

void GameData::ReserveSkillNode(const Player& p, const std::vector<Ref<SkillNode>>& nodes)
{
    // A list that is too long is refused whole, and the earlier reserve stays.
    if (SizeOf(nodes) > GetEndlessReservePoints()) {
        BugReporter::FrameEndToReport("reserve count overflow");
        return;
    }
    std::vector<Ref<SkillNodeSaveData>> reserve;
    for (const Ref<SkillNode>& node : nodes)
        reserve.push_back(SkillNodeSaveData::CreateReserveByNode(*node));
    CharacterDic.At(p.CharacterID)
        .ReserveDic.Set(static_cast<int32_t>(p.PlayerGameData.Difficulty), std::move(reserve));
}

void GameData::SetAlphaData(const Player& p)
{
    m_Alpha.nodeAlpha.Clear();
    float largest = 0;
    const auto note = [&](SkillNode& node) {
        if (!node.Is<SkillEffectNode>())
            return;
        const float efficiency = Require(node.ParentNode()).DamageEffectcale();
        m_Alpha.nodeAlpha.Set(node.Serial(), {1, 1, 1, efficiency});
        largest = std::max(largest, efficiency);
    };
    for (const Ref<BrainNode>& brain : p.Brains)
        SkillNodeEx::ForeachNodeFromParent(*brain, note, false);

    // Scales the strongest effect to 1: efficiencies 2 and 4 become 0.5 and 1. If none is above
    // zero, the huge divisor avoids dividing by zero.
    for (auto& [serial, color] : m_Alpha.nodeAlpha)
        color.a /= largest > 0 ? largest : std::numeric_limits<float>::max();
}

Color GameData::GetAlpha(const SkillNode* node) const
{
    constexpr Color Invisible{0, 0, 0, 0};
    if (!AutoEffectAlpha)
        return EffectColor();
    if (!node) {
        Log::Info("not node info.\n{0}", StackTrace().ToString());
        return Invisible;
    }
    return m_Alpha.nodeAlpha.GetOr(node->Serial(), Invisible);
}

} // namespace Velmora

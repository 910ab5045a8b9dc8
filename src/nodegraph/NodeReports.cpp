/*
 * Builds a text about the state of the player's graph and hands it to BugReporter at most once per
 * flag. The flag is kept in the preferences, and the text lists the brains with their nodes and,
 * on request, the links of the node concerned.
 */
#include "nodegraph/NodeReports.h"

#include "engine/app/Preferences.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/SkillNodeEx.h"
#include "progress/Player.h"
#include "progress/diagnostics/BugReporter.h"

namespace Velmora::NodeReports {
namespace {

// Writes a heading with the index for each brain, then the brain and its nodes, parents before
// children.
std::string DescribeBrains(const Player& player)
{
    std::string text;
    for (size_t index = 0; index < player.Brains.size(); ++index) {
        text += fmt::format("--------大脑{0}-------\n", index);
        const auto describe = [&](SkillNode& node) { text += "  " + node.ToString() + "\n"; };
        SkillNodeEx::ForeachNodeFromParent(*player.Brains[index], describe, true);
    }
    return text;
}

std::string DescribeLinks(const SkillNode& node)
{
    std::string text = "---------------------self link info----------------------------\n";
    // Starts at the node itself and climbs to the root.
    for (const SkillNode* link = &node; link; link = link->ParentNode())
        text += link->ToString() + "\n";
    text += "---------------------self brain info----------------------------\n";
    if (const BrainNode* brain = SkillNodeEx::GetBrain(node))
        text += fmt::format("self brain abnormal count {0},brain effectinf = {1}\n", brain->AbnormalEffectReason.Size(),
                            brain->Effecting);
    return text;
}

} // namespace

void SendOnce(const std::string& flag, const std::string& text)
{
    if (Preferences::I().HasKey(flag))
        return;
    // Set before the report is handed over, so a further call with this flag stops at the check
    // above.
    Preferences::I().SetInt(flag, 1);
    BugReporter::FrameEndToReport(text);
}

void ReportUneffectSkill(const SkillNode& node, bool withLinks)
{
    std::string text = fmt::format("skill attach  connectwith brain = {0},  Effecting = {1}, this is {2}",
                                   node.IsConnectWithBrain(), node.Effecting, node.ToString());
    text += "\nSkillNode:\n";
    if (const Player* player = Player::GetPlayer())
        text += DescribeBrains(*player);
    if (withLinks)
        text += DescribeLinks(node);
    // All nodes share this flag, so the first report also silences those about other nodes.
    SendOnce("uneffect_skill", text);
}

} // namespace Velmora::NodeReports

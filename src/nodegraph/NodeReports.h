#pragma once

#include <string>

// Reports to the developers about states of a graph that should not occur.
namespace Velmora {

class SkillNode;

namespace NodeReports {

// Sends the text, unless this device has sent one under the same flag before.
void SendOnce(const std::string& flag, const std::string& text);

// A node was used while it could not act. `withLinks` adds its ancestors and its brain.
void ReportUneffectSkill(const SkillNode& node, bool withLinks);

} // namespace NodeReports
} // namespace Velmora

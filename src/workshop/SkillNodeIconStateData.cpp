/*
 * Keeps one organ's two marks and passes each new one on, with the organ, to its callback.
 * SetSkillNode has to come first, as both setters dereference the organ.
 */
#include "workshop/SkillNodeIconStateData.h"

#include "nodegraph/SkillNode.h"

namespace Velmora {

void SkillNodeIconStateData::SetSkillNode(Velmora::SkillNode& node)
{
    SkillNode = &node;
}

void SkillNodeIconStateData::SetNodeSelState(Velmora::NodeSelState state)
{
    NodeSelState = state;
    CallIfSet(Action_OnSetNodeSelState, *SkillNode, state);
}

void SkillNodeIconStateData::SetCompatibleState(Velmora::CompatibleState state)
{
    CompatibleState = state;
    CallIfSet(Action_OnSetCompatibleState, *SkillNode, state);
}

void SkillNodeIconStateData::OnRelease()
{
    *this = {};
}

} // namespace Velmora

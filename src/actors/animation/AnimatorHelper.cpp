/*
 * Builds clip names from a state's id and direction, and takes the id back out of them.
 */
#include "actors/animation/AnimatorHelper.h"

#include "actors/animation/AnimationBaseMachine.h"

namespace Velmora::AnimatorHelper {

std::string GetStateAddDirectionName(const std::string& stateID, const std::string& direction)
{
    return stateID + '_' + direction;
}

std::string GetOverrideClipStateName(const std::string& name)
{
    // "attack_left" gives "attack"; without a '_' find returns npos and the whole name comes back.
    return name.substr(0, name.find('_'));
}

std::string GetStateAnimationClipName(const EntityState& state)
{
    if (!state.IsDirectional())
        return state.ID;
    // "move" asks for "move_left" when heading right and for "move_front" while it has no
    // direction.
    std::string direction = state.Direction();
    if (direction.empty())
        direction = AnimationDirection::Back;
    else if (direction == AnimationDirection::Right)
        direction = AnimationDirection::Left;
    const std::string directed = GetStateAddDirectionName(state.ID, direction);
    return state.Outer->HasClip(directed) ? directed : state.ID;
}

} // namespace Velmora::AnimatorHelper

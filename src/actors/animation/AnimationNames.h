#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Velmora {

// The ids of the animation-state table. A state's clips are named after it.
namespace AnimationStateName {
inline const std::string Idle = "idle";
inline const std::string Attack = "attack";
inline const std::string Hurt = "hurt";
inline const std::string Die = "death";
inline const std::string Move = "move";
inline const std::string Dodge = "dodge";
inline const std::string Active = "active";
inline const std::string InActive = "inactive";
inline const std::string InActiveIdle = "inactiveidle";
inline const std::string ActiveIdle = "activeidle";
inline const std::string Born = "born";
inline const std::string Reborn = "reborn";
inline const std::string Skill = "skill";
inline const std::string Skill1 = "skill1";
inline const std::string Skill2 = "skill2";
inline const std::string GainLoot = "gainloot";
} // namespace AnimationStateName

// Where an actor heads, as the suffix of the clip to play: one that walks up the screen, to its front, shows its back.
// No clip ends in "right"; that is the left one, mirrored.
namespace AnimationDirection {
inline const std::string Front = "back";
inline const std::string Left = "left";
inline const std::string Back = "front";
inline const std::string Right = "right";
} // namespace AnimationDirection

// The keys of ActorAnimationStateEventBroadcast, which are also the names of the clip events.
namespace AnimationMotionEvent {
inline const std::string SkillPreMotionEnd = "SkillPreMotionEnd";
inline const std::string NotifySkillCal = "NotifySkillCal";
inline const std::string NofityShowFailResult = "EvokeFailUI";
} // namespace AnimationMotionEvent

enum class AnimationStatesStates : int32_t { Enter = 0, End = 1 };

// What a request for an animation state may carry.
struct AnimationStateAddFlag {
    std::string Direction{};           // one of AnimationDirection, or empty
    bool IgnoreFreeze = false;         // keep playing while the game's time is frozen
    std::optional<float> StateLenth{}; // seconds that the state may take at most
};

} // namespace Velmora

/*
 * Names events by strings spelt exactly like their constants, so one search finds both. Match them
 * by text, since == on two such pointers compares addresses.
 */
#pragma once

// The names of the events that a skill can answer to.
namespace Velmora::SkillEventID {

inline constexpr const char* OnBattleStart = "OnBattleStart";
inline constexpr const char* OnBattleEnd = "OnBattleEnd";
inline constexpr const char* OnActorTouch = "OnActorTouch";
inline constexpr const char* OnActorTouchNoneActor = "OnActorTouchNoneActor";
inline constexpr const char* OnActorStayTouch = "OnActorStayTouch";
inline constexpr const char* OnExitTouch = "OnExitTouch";
inline constexpr const char* OnInteract = "OnInteract";
inline constexpr const char* OnChestOpen = "OnChestOpen";
inline constexpr const char* OnActorRemoved = "OnActorRemoved";
inline constexpr const char* OnActorDied = "OnActorDied";

} // namespace Velmora::SkillEventID

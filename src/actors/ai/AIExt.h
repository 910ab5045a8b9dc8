#pragma once

#include "shell/Prelude.h"

namespace Dravik {
class StateMachine;
}

namespace Velmora {

class Actor;
class AIStateMachineManager;

// The behaviour of enemies and summons: one state machine for each unit in a room, chosen by its row's `ai_type` and
// kept under its UID. A machine moves nothing and deals no damage. It sends orders through the hub, and the unit's view
// turns them into navigation.
namespace AIExt {

// Holds and runs the machines. The game core sets it.
inline AIStateMachineManager* SMMgr = nullptr;

// A machine that exists already goes on where it was.
void StartAI(Actor& a);
void StopAI(const Actor& a);
StateMachine* GetAIStateMachine(const Actor& a);
// None for a type without a behaviour.
StateMachine* CreateAI(Actor& a);
StateMachine& MakeSureSM(const Actor& a);

void NotifyActorAIMove(Actor& a, float x, float y);
void NotifyActorAIKeepMoving(Actor& a, bool keep);
void NotifyActorAIEscape(Actor& a, float x, float y);

} // namespace AIExt
} // namespace Velmora

#pragma once

#include "shell/GameFwd.h"
#include "shell/Prelude.h"

// Whom the scene objects of attacks find. Without a current map scene they find nobody.
namespace Velmora::AttackTargets {

// An attack without an owner is on the player's side, like all organs.
bool IsEnemy(const Actor* owner, const Actor& target);

// Actors of every kind and side, in the order of their arrival. One with a body counts from its edge.
std::vector<Ref<Actor>> InCircle(Vector2 center, float radius);

// The rectangle starts at `start` and runs along the unit vector `dir`.
std::vector<Ref<Actor>> InRectangle(Vector2 start, Vector2 dir, float width, float length);

std::vector<Ref<Actor>> InSector(Vector2 center, Vector2 dir, float radius, float degrees);

} // namespace Velmora::AttackTargets

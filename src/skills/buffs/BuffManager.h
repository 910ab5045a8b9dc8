#pragma once

#include "actors/Actor.h"
#include "framework/core/SingletonObj.h"
#include "skills/buffs/ActorBuff.h"

namespace Velmora {

// Puts buffs on actors and takes them off, and decides what happens when the same buff arrives again.
class BuffManager final : public SingletonObj<BuffManager> {
public:
    // The buff needs its row, releaser, node, DurationTime and MaxLayer. One that is refused, or merged into a buff
    // that the owner already has, is never attached.
    void AddActorBuff(ActorBuff& actorBuff, int32_t layer);
    // Ignores a buff that its owner does not carry.
    void RemoveActorBuff(ActorBuff& buff);
    // Ignores a single-layer buff.
    void AddBuffLayer(ActorBuff& actorBuff, float duration, int32_t layer);

    // Finds the buff that `newBuff` would merge into.
    bool CheckActorBuffExit(const ActorBuff& newBuff, const Actor& owner, ActorBuff*& buff) const;

    // Finds the actor's first buff of a kind.
    template <class T>
    bool CheckActorBuffExit(const Actor& actor, T*& buff) const
    {
        for (const Ref<ActorBuff>& each : actor.Buffs) {
            buff = each->As<T>();
            if (buff && each->Owner.Get() == &actor)
                return true;
        }
        buff = nullptr;
        return false;
    }
};

} // namespace Velmora

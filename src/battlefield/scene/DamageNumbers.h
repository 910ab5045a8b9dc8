#pragma once

#include "shell/GameFwd.h"
#include "shell/Prelude.h"

namespace Velmora {

class ActorHpEffectData;
class MapScene;
class WaitForSecondsWithFreeze;

// Collects the damage that each actor of a room takes for a moment, and then shows it as at most two floating numbers:
// an ordinary and a critical one.
class DamageNumbers final : public Object {
public:
    // Seconds of unfrozen time from an actor's first hit to its numbers.
    static constexpr float Delay = 0.1f;

    explicit DamageNumbers(MapScene& scene);

    void OnExcuteDamageResult(DamageCalcResult& r);
    // Drops what has not been shown yet.
    void Clear();

private:
    // All of it is on loan from pools, which keep their items for good.
    struct Pending {
        ActorHpEffectData* sums = nullptr;
        Ref<WaitForSecondsWithFreeze> wait;
        Ref<RoutineRun> routine;
    };

    Routine DelayFlyHp(Ref<Actor> actor, Ref<WaitForSecondsWithFreeze> wait);
    static void GiveBack(const Pending& pending);

    Weak<MapScene> m_scene;
    OrderedMap<Ref<Actor>, Pending> HpFlyDelayDic;
};

} // namespace Velmora

#pragma once

#include "shell/GameFwd.h"
#include "shell/Prelude.h"

namespace Velmora {

class MapScene;

// Makes the dummies of a training room follow the training settings: how sturdy they are, and when a dead one is back.
class TrainingDummies final : public Object {
public:
    static constexpr int32_t DummyID = 20025; // an Actor row

    explicit TrainingDummies(MapScene& scene);

    void OnCreatActorWithMaxHP(const CsvActor* csv, int& maxHP, bool& changeRes);
    void AfterActorDied(Actor& actor);
    // Replaces every dummy, dead or alive, with a new one.
    void RefreshAllPuppet();
    // Calls off the respawns, and gives the dummies that waited for one.
    std::vector<Ref<Actor>> StopWaiting();

private:
    Weak<MapScene> m_scene;
    OrderedMap<Ref<Actor>, std::string> WaitActorTaskDic; // dead dummies with their timers; no id for no timer
    bool OnRefresh = false;
};

} // namespace Velmora

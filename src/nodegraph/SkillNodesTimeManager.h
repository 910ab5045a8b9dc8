#pragma once

#include "framework/core/Component.h"
#include "nodegraph/NodeInterfaces.h"
#include "shell/Updates.h"

namespace Velmora {

class MapRoomData;

// Gives the frame time to the nodes that keep time, in the order in which they started.
class SkillNodesTimeManager final : public Component, public IUpdate {
public:
    static SkillNodesTimeManager& I();

    void Init() override;
    void OnRemoved() override;
    void OnUpdate(float deltaTime) override;

    // During a frame's walk these take effect at its end.
    void AddSkillNodeWithUpDate(IUpdateNode& node);
    void RemoveSkillNodeWithUpDate(IUpdateNode& node);

private:
    void OnBattleStart(MapRoomData& room);

    std::vector<Ref<IUpdateNode>> nodeWithTimes;
    bool InForeach = false;
    std::vector<Ref<IUpdateNode>> nodesCacheAdd;
    std::vector<Ref<IUpdateNode>> nodesCacheRemove;
};

} // namespace Velmora

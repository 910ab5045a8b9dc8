#include "nodegraph/SkillNodesTimeManager.h"

#include "shell/EventHub.h"
#include "shell/GameCore.h"
#include "shell/GameDriver.h"

namespace Velmora {

SkillNodesTimeManager& SkillNodesTimeManager::I()
{
    return Require(GameCore::I().Get<SkillNodesTimeManager>());
}

void SkillNodesTimeManager::Init()
{
    Component::Init();
    GameDriver::I().RegUpdate(*this, true);
    EventHub::I().OnBattleStart_Last += Handler(this, &SkillNodesTimeManager::OnBattleStart);
}

void SkillNodesTimeManager::OnRemoved()
{
    Component::OnRemoved();
    GameDriver::I().RegUpdate(*this, false);
    EventHub::I().OnBattleStart_Last -= Handler(this, &SkillNodesTimeManager::OnBattleStart);
}

void SkillNodesTimeManager::OnUpdate(float deltaTime)
{
    // A failure is logged as an error, which the bug reporter sends. The walk then counts as unfinished, so the caches
    // wait for the next frame that completes.
    Guarded("node timing", [&] {
        InForeach = true;
        for (const Ref<IUpdateNode>& node : nodeWithTimes)
            node->UpDate(deltaTime);
        InForeach = false;

        nodeWithTimes.insert(nodeWithTimes.end(), nodesCacheAdd.begin(), nodesCacheAdd.end());
        nodesCacheAdd.clear();
        for (const Ref<IUpdateNode>& node : nodesCacheRemove)
            RemoveFirst(nodeWithTimes, node);
        nodesCacheRemove.clear();
    });
}

void SkillNodesTimeManager::AddSkillNodeWithUpDate(IUpdateNode& node)
{
    // One that was to leave at the end of this walk simply stays; adding it as well would step it twice a frame.
    if (InForeach && RemoveFirst(nodesCacheRemove, &node) && ListContains(nodeWithTimes, &node))
        return;
    (InForeach ? nodesCacheAdd : nodeWithTimes).emplace_back(node);
}

void SkillNodesTimeManager::RemoveSkillNodeWithUpDate(IUpdateNode& node)
{
    if (InForeach && !ListContains(nodesCacheRemove, &node))
        nodesCacheRemove.emplace_back(node);
    RemoveFirst(InForeach ? nodesCacheAdd : nodeWithTimes, &node);
}

void SkillNodesTimeManager::OnBattleStart(MapRoomData&)
{
    for (const Ref<IUpdateNode>& node : nodeWithTimes)
        node->ClearCount();
}

} // namespace Velmora

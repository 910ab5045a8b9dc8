#pragma once

#include "framework/core/Component.h"
#include "nodegraph/SkillNode.h"
#include "shell/Updates.h"

namespace Velmora {

class GameObjCount;

// Lets a timer trigger ride on everything that its effector puts into the world. It keeps a counter for each live
// object of an effector that has such a trigger. Events only queue objects, so the counters never change during their
// walk. Areas are not counted: a pool that lays pools would cover the room.
class GameObjLifeWithPos final : public Component, public IUpdate {
public:
    static GameObjLifeWithPos& I();

    void Register(SkillNode& reportNode, SkillNode& intervalNode);
    void UnRegister(SkillNode& reportNode, SkillNode& intervalNode);

    void Init() override;
    void OnUpdate(float deltaTime) override;

private:
    using IntervalNodes = OrderedSet<Weak<SkillNode>>;

    const IntervalNodes* IntervalNodesOf(SkillNode* reportNode) const { return registerNode.Find(reportNode); }
    void StartCounting(Behaviour& object);
    void StopCounting(Behaviour& object);
    static void RestartCounts(GameObjCount& counter, const IntervalNodes& nodes);
    void QueueAdd(Behaviour& object);
    void QueueRemove(Behaviour& object);

    OrderedMap<Weak<SkillNode>, IntervalNodes> registerNode;
    OrderedMap<Ref<Behaviour>, Ref<GameObjCount>> Dic;
    OrderedSet<Ref<Behaviour>> RemoveMonoCache;
    OrderedSet<Ref<Behaviour>> AddMonoCache;
};

} // namespace Velmora

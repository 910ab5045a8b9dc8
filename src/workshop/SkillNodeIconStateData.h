#pragma once

#include "framework/pools/ObjectPool.h"
#include "ui/UIFwd.h"
#include "workshop/widgets/NodeStates.h"

namespace Velmora {

class SkillNode;

// The marks of an organ in a recycling list, which must last while no icon shows it.
class SkillNodeIconStateData final : public IPoolItem {
public:
    class Pool final : public ObjectPool<SkillNodeIconStateData> {};

    Velmora::NodeSelState NodeSelState = Velmora::NodeSelState::Default;
    Velmora::CompatibleState CompatibleState = Velmora::CompatibleState::Default;
    Ref<Velmora::SkillNode> SkillNode;
    std::function<void(Velmora::SkillNode&, Velmora::NodeSelState)> Action_OnSetNodeSelState;
    std::function<void(Velmora::SkillNode&, Velmora::CompatibleState)> Action_OnSetCompatibleState;

    void SetSkillNode(Velmora::SkillNode& node);
    void SetNodeSelState(Velmora::NodeSelState state);
    void SetCompatibleState(Velmora::CompatibleState state);

    // Also drops the callbacks, whose list may die before the record is taken again.
    void OnRelease() override;
};

} // namespace Velmora

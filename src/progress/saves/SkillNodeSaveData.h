#pragma once

#include "framework/records/SerializableData.h"
#include "shell/Prelude.h"

namespace Velmora {

class SkillNode;

// The stored form of a node and all below it. Id, seed and level count are enough to rebuild the very same node.
class SkillNodeSaveData final : public Object, public SerializableData {
public:
    int32_t ID = 0;
    int32_t Seed = 0;
    int32_t LevelCount = -1;
    // One entry for each slot, empty where the slot is. A reserved node has no list at all.
    std::optional<std::vector<Ref<SkillNodeSaveData>>> Children;
    int32_t Hash = 0; // tells nodes apart in bug reports
    int32_t damage_sum = 0;

    static Ref<SkillNodeSaveData> CreateFromHead(const SkillNode& head);
    // The node alone, as an endless run hands it to the next.
    static Ref<SkillNodeSaveData> CreateReserveByNode(const SkillNode& node);

    // Visits all children of a record before any of its grandchildren.
    void Foreach(const std::function<void(SkillNodeSaveData&)>& action, bool includeSelf);
    std::string ToString() const;

protected:
    void Sync() override;
};

} // namespace Velmora

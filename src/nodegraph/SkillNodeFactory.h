#pragma once

#include "framework/core/SingletonObj.h"
#include "nodegraph/SkillNode.h"

namespace Velmora {

class SkillTriggerNode;

// Makes the node that a row names. The same row, seed and level count give the same node; a generator gives its next
// draw as the seed. The result is empty for an unknown id or class, and when the class is no T.
class SkillNodeFactory final : public SingletonObj<SkillNodeFactory> {
public:
    template <class T = SkillNode, class RowOrId, class SeedOrGenerator>
    Ref<T> CreateNode(const RowOrId& rowOrId, SeedOrGenerator&& seed, int32_t levelCount)
    {
        const CsvSkillNode* row = RowOf(rowOrId);
        T* node = row ? dynamic_cast<T*>(Construct(*row).Get()) : nullptr;
        if (node)
            node->SetCsvData(*row, seed, levelCount);
        return node;
    }

    Ref<SkillTriggerNode> CreateSkillTrigger(int32_t id, DRandom& generator, int32_t levelCount);

    static bool HasClass(const std::string& scriptName);

private:
    static const CsvSkillNode* RowOf(int32_t id);
    static const CsvSkillNode* RowOf(const CsvSkillNode& row) { return &row; }
    static Ref<SkillNode> Construct(const CsvSkillNode& row);
};

} // namespace Velmora

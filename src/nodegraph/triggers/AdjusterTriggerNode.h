#pragma once

#include "nodegraph/triggers/AttackTriggerNode.h"

namespace Velmora {

// A timer that takes more of its brain's capacity, less a rebate when its children meet its row's condition.
class AdjusterTriggerNode final : public AttackTriggerNode, public INodeCapacity {
public:
    int32_t GetCapacity() const override;

private:
    void SetCsvData_Internal(const Velmora::CsvSkillNode& row, DRandom& generator) override;
    int32_t Rebate() const;

    int32_t capacity = 0;
};

} // namespace Velmora

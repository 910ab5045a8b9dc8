#pragma once

#include "framework/records/SerializableData.h"
#include "progress/achievements/DataStatType.h"
#include "shell/Prelude.h"

namespace Velmora {

// One statistic of an account: a running sum, or a set of ids. Its kinds decide which ids count.
class DataStat : public Object, public SerializableData {
public:
    DataStatType Type = DataStatType::None;
    int32_t Value = 0;
    std::vector<int32_t> ValueList;

    // Logs and gives none for a type that has no kind.
    static Ref<DataStat> Create(DataStatType type);

    virtual void AddValue(int32_t i);
    virtual void AddListValue(int32_t i);

protected:
    void Sync() override;
};

} // namespace Velmora

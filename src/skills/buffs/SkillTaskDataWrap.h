#pragma once

#include "framework/pools/IPoolItem.h"
#include "framework/pools/ObjectPool.h"
#include "shell/Prelude.h"

namespace Velmora {

// The pooled record of one group of a buff's layers, which were added together and expire together.
class SkillTaskDataWrap final : public IPoolItem {
public:
    class Pool;

    std::string taskID;
    int32_t layer = 0;
    OrderedMap<std::string, float> Value; // what the group gave its owner, so that exactly this is taken back

    void OnRelease() override { *this = SkillTaskDataWrap(); }
};

class SkillTaskDataWrap::Pool final : public ObjectPool<SkillTaskDataWrap> {};

} // namespace Velmora

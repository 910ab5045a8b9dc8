#pragma once

#include "framework/core/Component.h"
#include "framework/pools/PoolBase.h"
#include "shell/Prelude.h"

namespace Velmora {

// Creates the game-wide pools and keeps them until the game shuts down. Nobody asks it for one: users say
// `ObjectPool<T>::I()` or `GroupObjectPool<T>::I()`, and each pool's class lives beside its item.
class ObjPoolManager final : public Component {
public:
    void Init() override;

    // Replaces any pool of that name. A pool that cannot be made is reported and left out.
    template <class Pool>
    void AddPool(const std::string& name)
    {
        try {
            pools.Set(name, MakePool<Pool>());
        } catch (const std::exception& reason) {
            ReportFailure(name, reason);
        }
    }

    // In the order of creation.
    std::vector<std::string> PoolNames() const { return pools.Keys(); }

private:
    static void ReportFailure(const std::string& name, const std::exception& reason);

    OrderedMap<std::string, std::unique_ptr<PoolBase>> pools;
};

} // namespace Velmora

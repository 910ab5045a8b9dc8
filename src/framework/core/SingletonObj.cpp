#include "framework/core/SingletonObj.h"

#include "base/Error.h"

namespace Dravik {

void Singletons::DestroyAll()
{
    while (!s_destroyers.empty()) {
        void (*const destroy)() = s_destroyers.back();
        s_destroyers.pop_back();
        // One that throws is logged, and the rest still go.
        Guarded("destroying a single instance", [destroy] {
            destroy();
            Object::DrainReleaseQueue();
        });
    }
}

} // namespace Dravik

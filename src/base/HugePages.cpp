#include "base/HugePages.h"

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace Base::HugePages {

void Advise([[maybe_unused]] void* start, [[maybe_unused]] size_t size)
{
#ifdef __linux__
    madvise(start, size, MADV_HUGEPAGE);
#endif
}

} // namespace Base::HugePages

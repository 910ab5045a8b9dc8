#include "base/HugePages.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace Base::HugePages {

void Advise([[maybe_unused]] void* start, [[maybe_unused]] size_t size)
{
#ifdef __linux__
    madvise(start, size, MADV_HUGEPAGE);
#endif
}

void RestartWithHugeHeap([[maybe_unused]] char** argv)
{
#if defined(__linux__) && defined(__GLIBC__)
    if constexpr (Sanitized)
        return;
    constexpr const char* Name = "GLIBC_TUNABLES";
    const char* const found = std::getenv(Name);
    const std::string before = found ? found : "";
    if (before.find("glibc.malloc.hugetlb") != std::string::npos)
        return;
    const std::string tunables = before + (before.empty() ? "" : ":") + "glibc.malloc.hugetlb=1";
    if (setenv(Name, tunables.c_str(), 1) != 0)
        return;
    // By its own path, not the link to it, so that the process keeps its name.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        execv(self.c_str(), argv);
    // Still here: the restart failed, so the environment goes back to what it was.
    if (found)
        setenv(Name, before.c_str(), 1);
    else
        unsetenv(Name);
#endif
}

} // namespace Base::HugePages

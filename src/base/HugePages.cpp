#include "base/HugePages.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#ifdef __linux__
#include <sys/auxv.h>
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

#if defined(__linux__) && defined(__GLIBC__)
namespace {

constexpr const char* Tunables = "GLIBC_TUNABLES";
constexpr const char* HugeHeap = "glibc.malloc.hugetlb=1";
// What the tunables were before the restart: "-" for none, or "=" and their value. The restarted process puts them
// back, so that the programs it starts in turn (a browser for a link) get the environment that it was given.
constexpr const char* Given = "VELMORA_TUNABLES_GIVEN";

// Where a restart would do harm. With rights gained at the start the loader drops the tunable again, and a restart
// would follow a restart for ever; valgrind does not follow an exec unless told, so the run would leave it behind; and
// a program started by naming the loader would find the loader as its own file.
bool MustNotRestart()
{
    const char* preload = std::getenv("LD_PRELOAD");
    return getauxval(AT_SECURE) != 0 || getauxval(AT_BASE) == 0 || (preload && std::strstr(preload, "vgpreload"));
}

} // namespace
#endif

void RestartWithHugeHeap([[maybe_unused]] char** argv)
{
#if defined(__linux__) && defined(__GLIBC__)
    if constexpr (Sanitized)
        return;
    if (const char* given = std::getenv(Given)) {
        if (given[0] == '=')
            setenv(Tunables, given + 1, 1);
        else
            unsetenv(Tunables);
        unsetenv(Given);
        return;
    }
    const char* const found = std::getenv(Tunables);
    const std::string before = found ? found : "";
    if (before.find("glibc.malloc.hugetlb") != std::string::npos || MustNotRestart())
        return;

    const std::string tunables = before + (before.empty() ? "" : ":") + HugeHeap;
    if (setenv(Tunables, tunables.c_str(), 1) != 0 || setenv(Given, found ? ("=" + before).c_str() : "-", 1) != 0)
        return;
    // By the path that it was started by, not the file that the path leads to, so that it keeps its name.
    const char* startedBy = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
    std::error_code error;
    const std::filesystem::path self =
        startedBy ? std::filesystem::path(startedBy) : std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        execv(self.c_str(), argv);
    // Still here: the restart failed, so the environment goes back to what it was.
    if (found)
        setenv(Tunables, before.c_str(), 1);
    else
        unsetenv(Tunables);
    unsetenv(Given);
#endif
}

} // namespace Base::HugePages

#include "base/HugePages.h"
#include "data/assets/AssetManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace Velmora {
namespace {

long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

// A battle's vectors and strings, written and then freed as its scene goes: the unload that follows gives their
// pages back, as it did before the heap lay on huge pages.
TEST(HeapTrim, AnUnloadGivesBackThePagesThatABattleFreed)
{
    if (Base::HugePages::Sanitized || ResidentKilobytes() < 0)
        GTEST_SKIP() << "no heap of glibc's, or no /proc";
    Base::HugePages::AdviseHeap();
    const long before = ResidentKilobytes();

    constexpr size_t Block = size_t{64} << 10;
    std::vector<void*> blocks(1600); // 100 MB
    for (void*& block : blocks) {
        block = std::malloc(Block);
        std::memset(block, 1, Block);
    }
    ASSERT_GT(ResidentKilobytes() - before, 90 * 1024);
    for (void* block : blocks)
        std::free(block);
    AssetManager::UnloadManually();

    EXPECT_LT(ResidentKilobytes() - before, 8 * 1024) << "kB still resident after the unload";
}

} // namespace
} // namespace Velmora

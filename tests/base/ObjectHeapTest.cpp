#include "base/ObjectHeap.h"
#include "base/HugePages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

using namespace Base;

namespace {

TEST(ObjectHeap, BlocksAreAlignedApartAndReusedWithinTheirSize)
{
    const int64_t takenBefore = ObjectHeap::Taken();
    // Sizes at and across the edges of the classes, and one beyond the largest class.
    const std::vector<size_t> sizes{
        1, 15, 16, 17, 232, 1000, 49, ObjectHeap::LargestBlock, ObjectHeap::LargestBlock + 1};
    std::vector<void*> blocks;
    for (const size_t size : sizes) {
        void* block = ObjectHeap::Take(size);
        // From a cache line up, a block starts on a line.
        const bool lined = !HugePages::Sanitized && size >= 49 && size <= ObjectHeap::LargestBlock;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % (lined ? 64 : 16), 0U) << size;
        std::memset(block, 0xab, size);
        blocks.push_back(block);
    }
    for (size_t i = 0; i < blocks.size(); ++i)
        for (size_t j = 0; j < blocks.size(); ++j) {
            const auto* a = static_cast<std::byte*>(blocks[i]);
            const auto* b = static_cast<std::byte*>(blocks[j]);
            EXPECT_TRUE(i == j || a + sizes[i] <= b || b + sizes[j] <= a) << sizes[i] << " and " << sizes[j];
        }

    ObjectHeap::Give(blocks[4], sizes[4]);
    void* again = ObjectHeap::Take(225); // the same class as 232
    void* other = ObjectHeap::Take(260); // the next one up, of whole lines
    if (!HugePages::Sanitized) {
        EXPECT_EQ(again, blocks[4]);
        EXPECT_NE(other, blocks[4]);
        EXPECT_EQ(ObjectHeap::Taken() - takenBefore, static_cast<int64_t>(sizes.size()) + 1); // the large one is not
    }
    ObjectHeap::Give(again, 225);
    ObjectHeap::Give(other, 260);
    for (size_t i = 0; i < blocks.size(); ++i)
        if (i != 4)
            ObjectHeap::Give(blocks[i], sizes[i]);
}

} // namespace

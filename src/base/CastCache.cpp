// Remembers the answers of dynamic_cast.
//
// Behaviours, skills and organs are found by class all through a frame, and the library's cast walks the whole class
// tree and compares names each time, above all when the answer is no. Yet the answer follows from the object's virtual
// table and the two types alone. The linker sends every cast here (--wrap in src/CMakeLists.txt); the signature is that
// of the Itanium C++ ABI.

#include <cstddef>
#include <cstdint>

namespace {

struct CastAnswer {
    const void* virtualTable;
    const void* from;
    const void* to;
    int32_t offset; // bytes from the object given to the one found
    bool found;

    bool Answers(const void* table, const void* fromType, const void* toType) const
    {
        return virtualTable == table && from == fromType && to == toType;
    }
};

// Two answers share a slot and a cache line, so that two casts asked all through a frame whose keys fall on one slot
// keep both their answers instead of driving each other out. A new answer takes the first place and moves the one
// there to the second.
struct alignas(64) CastSlot {
    CastAnswer answers[2];
};
static_assert(sizeof(CastSlot) == 64);

constexpr int CastSlotBits = 11;
thread_local CastSlot t_castSlots[1 << CastSlotBits];

} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" void* __real___dynamic_cast(const void* object, const void* from, const void* to, ptrdiff_t hint);

namespace {

// The library's answer, kept in the first place of `slot`. Out of line, so that a remembered answer is given without a
// frame.
[[gnu::noinline]] void* AskAndRemember(CastSlot& slot, void* object, const void* virtualTable, const void* from,
                                       const void* to, ptrdiff_t hint)
{
    char* const bytes = static_cast<char*>(object);
    char* const result = static_cast<char*>(__real___dynamic_cast(object, from, to, hint));
    slot.answers[1] = slot.answers[0];
    slot.answers[0] = {virtualTable, from, to, result ? static_cast<int32_t>(result - bytes) : 0, result != nullptr};
    return result;
}

} // namespace

extern "C" void* __wrap___dynamic_cast(void* object, const void* from, const void* to, ptrdiff_t hint)
{
    const void* virtualTable = *static_cast<const void* const*>(object);
    const uint64_t key = reinterpret_cast<uintptr_t>(virtualTable) * 31 + reinterpret_cast<uintptr_t>(to);
    CastSlot& slot = t_castSlots[key * 0x9e3779b97f4a7c15U >> (64 - CastSlotBits)];
    for (const CastAnswer& answer : slot.answers) {
        if (answer.Answers(virtualTable, from, to)) [[likely]]
            return answer.found ? static_cast<char*>(object) + answer.offset : nullptr;
    }
    return AskAndRemember(slot, object, virtualTable, from, to, hint);
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

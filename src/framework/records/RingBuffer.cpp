/*
 * Keeps unread bytes in a circular store described by rPos and available, from which the write
 * position is derived. Append grows the store when needed and copies in at most two pieces around
 * its end; CopyOut reads back the same way. IndexAt maps offsets to store indexes and divides by
 * the store's size, so its callers must rule out an empty store first.
 */
#include "framework/records/RingBuffer.h"

#include "base/Error.h"

#include <algorithm>

namespace Dravik {
using namespace Base;

RingBuffer::RingBuffer(bool readFromNetOrder, bool writeToNetOrder, ByteView bytes)
{
    ReadFromNetOrder = readFromNetOrder;
    WriteToNetOrder = writeToNetOrder;
    Write(bytes);
}

// The mutex is left out because it cannot be copied; the new buffer starts with its own.
RingBuffer::RingBuffer(const RingBuffer& other)
    : IReadableBuffer(other), IWriteableBuffer(other), data(other.data), rPos(other.rPos), available(other.available)
{
}

int RingBuffer::Available() const
{
    const auto lock = Lock();
    return available;
}

void RingBuffer::Skip(int cnt)
{
    const auto lock = Lock();
    // The second test limits rewinding: with a store of 16 and 10 unread, Skip(-6) passes and
    // Skip(-7) throws.
    if (cnt > available || std::int64_t{available} - cnt > std::ssize(data))
        Fail("RingBuffer skip overflow");
    if (cnt == 0)
        return;
    rPos = static_cast<int>(IndexAt(cnt));
    available -= cnt;
}

void RingBuffer::TravelReplaceBytes4Read(int offsetFromReadPos, int len,
                                         const std::function<std::uint8_t(std::uint8_t)>& fun)
{
    if (offsetFromReadPos < 0)
        Fail("invalid offset: {}", offsetFromReadPos);
    if (!fun)
        return;
    const auto lock = Lock();
    // Negative when the offset lies beyond the unread bytes, and the loop then does not run.
    const int count = std::min(len, available - offsetFromReadPos);
    for (int i = 0; i < count; ++i) {
        std::uint8_t& byte = data[IndexAt(offsetFromReadPos + i)];
        byte = fun(byte);
    }
}

void RingBuffer::Clear()
{
    const auto lock = Lock();
    data = Bytes();
    rPos = 0;
    available = 0;
}

void RingBuffer::Append(ByteView bytes)
{
    const auto lock = Lock();
    if (const std::size_t capacity = GrownCapacity(data.size(), available, bytes.size()); capacity != data.size()) {
        Bytes grown(capacity);
        // Growing lays the unread bytes out from index 0, which is why rPos is reset. For a first
        // store nothing is unread, and CopyOut returns before it calls IndexAt.
        CopyOut(0, std::span(grown).first(available));
        data = std::move(grown);
        rPos = 0;
    }
    const std::size_t start = IndexAt(available);
    // With a store of 8, rPos 6 and 1 byte unread, 3 new bytes start at index 7: one goes there
    // and two go to index 0.
    const std::size_t beforeWrap = std::min(bytes.size(), data.size() - start);
    std::copy_n(bytes.data(), beforeWrap, data.data() + start);
    std::copy_n(bytes.data() + beforeWrap, bytes.size() - beforeWrap, data.data());
    available += static_cast<int>(bytes.size());
}

void RingBuffer::CopyOut(int offset, std::span<std::uint8_t> out) const
{
    if (out.empty())
        return;
    const std::size_t start = IndexAt(offset);
    const std::size_t beforeWrap = std::min(out.size(), data.size() - start);
    std::copy_n(data.data() + start, beforeWrap, out.data());
    std::copy_n(data.data(), out.size() - beforeWrap, out.data() + beforeWrap);
}

std::size_t RingBuffer::IndexAt(std::int64_t offset) const
{
    const std::int64_t capacity = std::ssize(data);
    // Adding the capacity keeps the sum from going negative on a rewind: rPos 2, offset -5 and
    // capacity 16 give index 13.
    return (rPos + offset + capacity) % capacity;
}

} // namespace Dravik

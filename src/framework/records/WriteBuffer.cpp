/*
 * Appends bytes to a growing store and fills reserved gaps in it later. Append reserves room and
 * then overwrites it, so new bytes take the same path as a late length. In the store, data.size()
 * is the capacity and wPos the count of bytes in use.
 */
#include "framework/records/WriteBuffer.h"

#include "base/Error.h"
#include "framework/records/ByteOrder.h"

namespace Dravik {
using namespace Base;

Bytes WriteBuffer::Data() const
{
    return {data.begin(), data.begin() + wPos};
}

void WriteBuffer::Clear()
{
    data = Bytes();
    wPos = 0;
}

int WriteBuffer::Reserve(int cnt)
{
    if (cnt < 0)
        Fail("invalid size: {}", cnt);
    data.resize(GrownCapacity(data.size(), wPos, cnt));
    const int position = wPos;
    wPos += cnt;
    return position;
}

void WriteBuffer::Unreserve(int id, ByteView src)
{
    CheckInStore(id, src.size());
    std::copy(src.begin(), src.end(), data.begin() + id);
}

void WriteBuffer::UnreserveInt(int id, std::int32_t v)
{
    Unreserve(id, Encode(v, WriteToNetOrder));
}

std::int64_t WriteBuffer::PeekLong(int offset) const
{
    BytesOf<std::int64_t> bytes;
    CheckInStore(offset, bytes.size());
    std::copy_n(data.begin() + offset, bytes.size(), bytes.begin());
    return Decode<std::int64_t>(bytes, WriteToNetOrder);
}

void WriteBuffer::Append(ByteView bytes)
{
    Unreserve(Reserve(static_cast<int>(bytes.size())), bytes);
}

void WriteBuffer::CheckInStore(int offset, std::size_t size) const
{
    // A negative offset needs its own test: in the unsigned sum, -1 plus a size of 4 wraps to 3
    // and would pass.
    if (offset < 0 || offset + size > data.size())
        Fail("{} bytes at offset {} are not within {} bytes", size, offset, data.size());
}

} // namespace Dravik

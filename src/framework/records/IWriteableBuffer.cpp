/*
 * Turns typed values into bytes and hands them to Append, which a derived class implements.
 * Integers wider than a byte follow WriteToNetOrder; the other values have a fixed order.
 * GrownCapacity is the shared growth rule for stores that hold the appended bytes.
 */
#include "framework/records/IWriteableBuffer.h"

#include "base/Error.h"
#include "base/Math.h"
#include "framework/records/ByteOrder.h"
#include "framework/util/Utf8.h"

namespace Dravik {
using namespace Base;

void IWriteableBuffer::Write(ByteView src, int offset, int cnt)
{
    // A zero count returns before the range check, so the offset is then not looked at.
    if (cnt == 0)
        return;
    // Subtracting avoids the overflow that offset + cnt could cause. For 10 bytes and offset 8, a
    // count of 2 passes and 3 fails.
    if (offset < 0 || cnt < 0 || cnt > std::ssize(src) - offset)
        Fail("{} bytes at offset {} are not within {} bytes", cnt, offset, src.size());
    Append(src.subspan(offset, cnt));
}

void IWriteableBuffer::Write(ByteView src)
{
    if (!src.empty())
        Append(src);
}

void IWriteableBuffer::Write(std::uint8_t v)
{
    Append(Encode(v, false));
}

void IWriteableBuffer::Write(bool v)
{
    Write(static_cast<std::uint8_t>(v));
}

void IWriteableBuffer::Write(std::int16_t v)
{
    Append(Encode(v, WriteToNetOrder));
}

void IWriteableBuffer::Write(std::int32_t v)
{
    Append(Encode(v, WriteToNetOrder));
}

void IWriteableBuffer::Write(std::int64_t v)
{
    Append(Encode(v, WriteToNetOrder));
}

void IWriteableBuffer::Write(std::uint64_t v)
{
    Append(Encode(v, WriteToNetOrder));
}

void IWriteableBuffer::Write(float v)
{
    Append(Encode(v, false));
}

void IWriteableBuffer::Write(double v)
{
    Append(Encode(v, false));
}

void IWriteableBuffer::Write(char16_t v)
{
    Append(Encode(v, false));
}

void IWriteableBuffer::Write(std::string_view text)
{
    // Converted before the length is written, since the replacement of malformed bytes can change
    // the size.
    const std::string valid = ValidUtf8(text);
    const auto lock = Lock();
    Write(static_cast<std::int32_t>(valid.size()));
    Write(ByteView(reinterpret_cast<const std::uint8_t*>(valid.data()), valid.size()));
}

void IWriteableBuffer::Write(const char* text)
{
    if (text)
        Write(std::string_view(text));
    else
        Write(std::int32_t{-1});
}

std::size_t IWriteableBuffer::GrownCapacity(std::size_t capacity, std::size_t used, std::size_t cnt)
{
    constexpr std::size_t Limit = IntMax;
    if (cnt > Limit - used)
        Fail("a buffer cannot hold more than {} bytes", Limit);
    if (capacity == 0)
        return cnt;
    // Capacity 16 with 10 used and 30 to add becomes 32, which leaves 22, and then 64, which
    // leaves 54.
    while (capacity - used < cnt)
        capacity *= 2;
    // Doubling may pass the limit; the cut-back value still fits, because used + cnt was checked
    // above.
    return std::min(capacity, Limit);
}

} // namespace Dravik

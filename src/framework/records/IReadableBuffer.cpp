/*
 * Decodes typed values from a queue of bytes whose storage, read position and lock a derived class
 * supplies. Scalars go through ReadValue, which checks the size, decodes a copy and only then
 * skips the bytes. Arrays go through ReadArray, which calls one of the public readers for each
 * element. Methods that hold the lock call others that take it again, so the lock has to be
 * re-entrant.
 */
#include "framework/records/IReadableBuffer.h"

#include "base/Error.h"
#include "framework/records/ByteOrder.h"
#include "framework/util/Utf8.h"

namespace Dravik {
using namespace Base;

namespace {

constexpr int NoneCount = -1;

void CheckSize(int size)
{
    if (size < 0)
        Fail("invalid size: {}", size);
}

} // namespace

// Does no range check of its own: the caller must already know that sizeof(T) bytes are unread at
// the offset.
template <class T>
T IReadableBuffer::PeekValue(int offset, bool netOrder) const
{
    BytesOf<T> bytes;
    CopyOut(offset, bytes);
    return Decode<T>(bytes, netOrder);
}

template <class T>
T IReadableBuffer::ReadValue(bool netOrder)
{
    const auto lock = Lock();
    CheckCount(1, sizeof(T));
    const T value = PeekValue<T>(0, netOrder);
    Skip(sizeof(T));
    return value;
}

template <class T>
IReadableBuffer::Array<T> IReadableBuffer::ReadArray(int width, T (IReadableBuffer::*read)())
{
    // Held from the count to the last element, so that a read on another thread cannot take bytes
    // out of the middle.
    const auto lock = Lock();
    const int count = ReadInt();
    if (count == NoneCount)
        return std::nullopt;
    // Runs before the vector grows, so a count that the unread bytes cannot hold fails here. So
    // does any negative count other than NoneCount.
    CheckCount(count, width);
    std::vector<T> elements;
    for (int i = 0; i < count; ++i)
        elements.push_back((this->*read)());
    return elements;
}

void IReadableBuffer::CheckCount(int count, int width) const
{
    CheckSize(count);
    // The product is taken in 64 bits because it can outgrow an int: 600,000,000 elements of 8
    // bytes make 4,800,000,000.
    if (std::int64_t{count} * width > Available())
        Fail("RingBuffer peeking overflow");
}

bool IReadableBuffer::PeekBool(bool& v) const
{
    const auto lock = Lock();
    if (Available() == 0)
        return false;
    v = PeekValue<std::uint8_t>(0, false) != 0;
    return true;
}

bool IReadableBuffer::PeekInt(int offset, std::int32_t& v) const
{
    // With negative offsets gone, the subtraction below cannot overflow. With 6 bytes unread,
    // offset 2 succeeds and offset 3 returns false.
    CheckSize(offset);
    const auto lock = Lock();
    if (Available() - offset < 4)
        return false;
    v = PeekValue<std::int32_t>(offset, ReadFromNetOrder);
    return true;
}

Bytes IReadableBuffer::PeekBytes(int cnt) const
{
    const auto lock = Lock();
    CheckCount(cnt, 1);
    Bytes bytes(cnt);
    CopyOut(0, bytes);
    return bytes;
}

std::uint8_t IReadableBuffer::ReadByte()
{
    const auto lock = Lock();
    if (Available() == 0)
        Fail("RingBuffer reading overflow");
    return ReadValue<std::uint8_t>(false);
}

Bytes IReadableBuffer::ReadBytes(int cnt)
{
    const auto lock = Lock();
    // A negative count passes this test and is rejected by CheckCount inside PeekBytes, before
    // anything is skipped.
    if (cnt > Available())
        Fail("RingBuffer reading overflow");
    Bytes bytes = PeekBytes(cnt);
    Skip(cnt);
    return bytes;
}

std::optional<std::string> IReadableBuffer::ReadString()
{
    const auto lock = Lock();
    const int length = ReadInt();
    // Only -1 means none. A length of 0 goes on and gives an empty text.
    if (length == NoneCount)
        return std::nullopt;
    const Bytes bytes = ReadBytes(length);
    return ValidUtf8({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

bool IReadableBuffer::ReadBool()
{
    return ReadValue<std::uint8_t>(false) != 0;
}

std::int16_t IReadableBuffer::ReadShort()
{
    return ReadValue<std::int16_t>(ReadFromNetOrder);
}

std::int32_t IReadableBuffer::ReadInt()
{
    return ReadValue<std::int32_t>(ReadFromNetOrder);
}

std::int64_t IReadableBuffer::ReadLong()
{
    return ReadValue<std::int64_t>(ReadFromNetOrder);
}

std::uint64_t IReadableBuffer::ReadULong()
{
    return ReadValue<std::uint64_t>(ReadFromNetOrder);
}

// ReadFromNetOrder has no effect on float, double and char16_t, which matches how IWriteableBuffer
// encodes them.
float IReadableBuffer::ReadFloat()
{
    return ReadValue<float>(false);
}

double IReadableBuffer::ReadDouble()
{
    return ReadValue<double>(false);
}

char16_t IReadableBuffer::ReadChar()
{
    return ReadValue<char16_t>(false);
}

IReadableBuffer::Array<bool> IReadableBuffer::ReadBoolArr()
{
    return ReadArray(1, &IReadableBuffer::ReadBool);
}

IReadableBuffer::Array<std::int16_t> IReadableBuffer::ReadShortArr()
{
    return ReadArray(2, &IReadableBuffer::ReadShort);
}

IReadableBuffer::Array<std::int32_t> IReadableBuffer::ReadIntArr()
{
    return ReadArray(4, &IReadableBuffer::ReadInt);
}

IReadableBuffer::Array<std::int64_t> IReadableBuffer::ReadLongArr()
{
    return ReadArray(8, &IReadableBuffer::ReadLong);
}

IReadableBuffer::Array<std::uint64_t> IReadableBuffer::ReadULongArr()
{
    return ReadArray(8, &IReadableBuffer::ReadULong);
}

IReadableBuffer::Array<float> IReadableBuffer::ReadFloatArr()
{
    return ReadArray(4, &IReadableBuffer::ReadFloat);
}

IReadableBuffer::Array<double> IReadableBuffer::ReadDoubleArr()
{
    return ReadArray(8, &IReadableBuffer::ReadDouble);
}

IReadableBuffer::Array<char16_t> IReadableBuffer::ReadCharArr()
{
    return ReadArray(2, &IReadableBuffer::ReadChar);
}

IReadableBuffer::Array<std::optional<std::string>> IReadableBuffer::ReadStringArr()
{
    // The width is that of the length prefix, the least a text takes: an empty one or none is 4
    // bytes.
    return ReadArray(4, &IReadableBuffer::ReadString);
}

} // namespace Dravik

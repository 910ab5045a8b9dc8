#pragma once

#include "framework/records/Bytes.h"

#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace Dravik {

// Consumes what an IWriteableBuffer wrote, in the same order and encodings. A read past the end throws before it
// consumes anything, and no stored count is trusted further than the bytes that are there.
// Never read twice in one argument list: the order of arguments is not defined.
class IReadableBuffer {
public:
    template <class T>
    using Array = std::optional<std::vector<T>>;

    virtual ~IReadableBuffer() = default;

    // Unread bytes.
    virtual int Available() const = 0;
    // A negative count makes that many bytes unread again.
    virtual void Skip(int cnt) = 0;
    // Replaces up to `len` unread bytes in place, without consuming them.
    virtual void TravelReplaceBytes4Read(int offsetFromReadPos, int len,
                                         const std::function<std::uint8_t(std::uint8_t)>& fun) = 0;

    // False, with `v` untouched, when too few bytes are unread.
    bool PeekBool(bool& v) const;
    bool PeekInt(std::int32_t& v) const { return PeekInt(0, v); }
    bool PeekInt(int offset, std::int32_t& v) const;
    Bytes PeekBytes(int cnt) const;

    std::uint8_t ReadByte();
    Bytes ReadBytes(int cnt);
    bool ReadBool();
    std::int16_t ReadShort();
    std::int32_t ReadInt();
    std::int64_t ReadLong();
    std::uint64_t ReadULong();
    float ReadFloat();
    double ReadDouble();
    char16_t ReadChar();
    // Malformed UTF-8 comes back as U+FFFD.
    std::optional<std::string> ReadString();

    Array<bool> ReadBoolArr();
    Array<std::int16_t> ReadShortArr();
    Array<std::int32_t> ReadIntArr();
    Array<std::int64_t> ReadLongArr();
    Array<std::uint64_t> ReadULongArr();
    Array<float> ReadFloatArr();
    Array<double> ReadDoubleArr();
    Array<char16_t> ReadCharArr();
    Array<std::optional<std::string>> ReadStringArr();

    // Throws unless `count` elements of at least `width` bytes each can still follow.
    void CheckCount(int count, int width) const;

    bool ReadFromNetOrder = false;

protected:
    // Copies unread bytes, starting `offset` after the read position. The caller has checked that they exist.
    virtual void CopyOut(int offset, std::span<std::uint8_t> out) const = 0;
    virtual std::unique_lock<std::recursive_mutex> Lock() const = 0;

private:
    template <class T>
    T PeekValue(int offset, bool netOrder) const;
    template <class T>
    T ReadValue(bool netOrder);
    template <class T>
    Array<T> ReadArray(int width, T (IReadableBuffer::*read)());
};

} // namespace Dravik

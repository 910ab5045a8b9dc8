#pragma once

#include "framework/records/Bytes.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Dravik {

// Appends typed values to a stream of bytes. Values are little-endian, except integers under WriteToNetOrder.
// A text is its int32 UTF-8 byte count and the bytes, an array its int32 count and the elements; for either, none
// is the count -1 alone. Bytes are written raw, without a count.
class IWriteableBuffer {
public:
    virtual ~IWriteableBuffer() = default;

    virtual int Available() const = 0;

    void Write(ByteView src, int offset, int cnt);
    void Write(ByteView src);
    void Write(const Bytes& src) { Write(ByteView(src)); }

    void Write(std::uint8_t v);
    void Write(bool v);
    void Write(std::int16_t v);
    void Write(std::int32_t v);
    void Write(std::int64_t v);
    void Write(std::uint64_t v);
    void Write(float v);
    void Write(double v);
    void Write(char16_t v);

    void Write(std::string_view text);
    void Write(const std::string& text) { Write(std::string_view(text)); }
    void Write(const char* text);

    template <class T>
    void Write(const std::vector<T>& arr)
    {
        const auto lock = Lock();
        Write(static_cast<std::int32_t>(arr.size()));
        for (const T& element : arr)
            Write(element);
    }

    // A text or an array that may be none.
    template <class T>
    void Write(const std::optional<T>& value)
    {
        static_assert(std::is_class_v<T> && !std::is_same_v<T, Bytes>, "only counted values can be none");
        if (value)
            Write(*value);
        else
            Write(std::int32_t{-1});
    }

    // These would silently become an int32 or a bool.
    void Write(char) = delete;
    void Write(const void*) = delete;

    bool WriteToNetOrder = false;

protected:
    virtual void Append(ByteView bytes) = 0;
    // Held around a value of several parts, by a buffer that threads share.
    virtual std::unique_lock<std::recursive_mutex> Lock() const { return {}; }
    // The capacity at which `cnt` more bytes fit: exactly `cnt` at first, then doubling.
    static std::size_t GrownCapacity(std::size_t capacity, std::size_t used, std::size_t cnt);
};

} // namespace Dravik

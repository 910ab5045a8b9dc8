#pragma once

#include "framework/records/IWriteableBuffer.h"

namespace Dravik {

// Leaves a gap for bytes that are only known later, such as a length.
class IReservableBuffer {
public:
    // Appends `cnt` zero bytes and gives their position.
    virtual int Reserve(int cnt) = 0;
    // Overwrites the bytes at position `id`.
    virtual void Unreserve(int id, ByteView src) = 0;

protected:
    ~IReservableBuffer() = default;
};

// An append-only array of bytes: a save file, a report, an outgoing frame. One thread at a time.
class WriteBuffer final : public IWriteableBuffer, public IReservableBuffer {
public:
    WriteBuffer() = default;
    explicit WriteBuffer(bool writeToNetOrder) { WriteToNetOrder = writeToNetOrder; }

    // Bytes written.
    int Available() const override { return wPos; }
    // A copy of exactly the bytes written.
    Bytes Data() const;
    // The store itself, with its zero tail. Good until the next write.
    std::span<std::uint8_t> DataBuffer() { return data; }
    // Forgets the bytes and drops the store.
    void Clear();

    int Reserve(int cnt) override;
    void Unreserve(int id, ByteView src) override;
    int ReserveInt() { return Reserve(4); }
    void UnreserveInt(int id, std::int32_t v);
    std::int64_t PeekLong(int offset) const;

    // A marker for code that pools buffers; the buffer never reads it.
    bool IsUsing = true;

private:
    void Append(ByteView bytes) override;
    void CheckInStore(int offset, std::size_t size) const;

    Bytes data;
    int wPos = 0;
};

} // namespace Dravik

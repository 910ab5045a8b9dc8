#pragma once

#include "framework/records/IReadableBuffer.h"
#include "framework/records/IWriteableBuffer.h"

namespace Dravik {

// A growable circular queue of bytes: the reader of every stored image and the inbox of a connection. It guards
// itself with a re-entrant lock, so one thread may write while another reads.
class RingBuffer final : public IReadableBuffer, public IWriteableBuffer {
public:
    RingBuffer() = default;
    // These copy `bytes`.
    explicit RingBuffer(ByteView bytes) : RingBuffer(false, false, bytes) {}
    RingBuffer(bool readFromNetOrder, bool writeToNetOrder, ByteView bytes = {});

    int Available() const override;
    void Skip(int cnt) override;
    void TravelReplaceBytes4Read(int offsetFromReadPos, int len,
                                 const std::function<std::uint8_t(std::uint8_t)>& fun) override;

    void Clear();
    // An independent buffer in the same state.
    RingBuffer Clone() const { return RingBuffer(*this); }

private:
    RingBuffer(const RingBuffer& other);

    void Append(ByteView bytes) override;
    void CopyOut(int offset, std::span<std::uint8_t> out) const override;
    std::unique_lock<std::recursive_mutex> Lock() const override { return std::unique_lock(m_mutex); }
    // The store index of the byte `offset` after the read position. There must be a store.
    std::size_t IndexAt(std::int64_t offset) const;

    Bytes data;
    int rPos = 0;
    int available = 0;
    mutable std::recursive_mutex m_mutex;
};

} // namespace Dravik

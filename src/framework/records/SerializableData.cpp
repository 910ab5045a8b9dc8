/*
 * Runs a record's Sync() as either a write or a read pass and keeps the state of that pass in
 * m_pass. Serialize and Deserialize enter through RunPass; Sync() then opens a block, moves its
 * fields through the Transfer overloads and closes the block, once per class level. A nested
 * record runs a pass of its own on the same buffer, so its blocks lie inside the body of the outer
 * one. Field order in the stream is simply the order of the calls.
 */
#include "framework/records/SerializableData.h"

#include "base/ScopeExit.h"
#include "framework/math/Fixed.h"
#include "framework/records/RingBuffer.h"
#include "framework/records/WriteBuffer.h"

namespace Dravik {

namespace {

// Counts the Deserialize calls now open on this thread, across all records, since each nested
// record enters Deserialize again.
thread_local int readDepth = 0;

WriteBuffer& Patchable(IWriteableBuffer& w)
{
    auto* buffer = dynamic_cast<WriteBuffer*>(&w);
    if (!buffer)
        Fail("invalid cast: a record can only be written to a WriteBuffer");
    return *buffer;
}

} // namespace

void SerializableData::Serialize(IWriteableBuffer& w)
{
    RunPass(&w, nullptr);
}

void SerializableData::Deserialize(IReadableBuffer& r)
{
    if (readDepth >= MaxDepth)
        Fail("records are nested more than {} deep", MaxDepth);
    ++readDepth;
    // Also runs when the read throws; otherwise each failure would leave the count too high and
    // later reads would reach MaxDepth early.
    const ScopeExit leave([] { --readDepth; });
    RunPass(nullptr, &r);
}

void SerializableData::RunPass(IWriteableBuffer* w, IReadableBuffer* r)
{
    // Fails when this record is already inside an open block, as happens when a record is reached
    // again through its own fields.
    Expect(BlockState::None);
    m_pass = {.isWrite = w != nullptr, .w = w, .r = r};
    // Also after a failure, so that one bad read does not keep the record from ever being saved again.
    const ScopeExit end([this] { m_pass = {.isWrite = m_pass.isWrite}; });
    Sync();
    // Catches a Sync() that opened a block without closing it.
    Expect(BlockState::None);
}

void SerializableData::CopyInto(ISerializable& target)
{
    WriteBuffer written;
    Serialize(written);
    // The reader holds its own copy of the written bytes, and the target goes through an ordinary
    // read pass.
    RingBuffer reader(written.Data());
    target.Deserialize(reader);
}

IWriteableBuffer& SerializableData::W() const
{
    return Require(m_pass.w);
}

IReadableBuffer& SerializableData::R() const
{
    return Require(m_pass.r);
}

void SerializableData::BeginSync()
{
    Expect(BlockState::None);
    if (IsWrite()) {
        // The place for the length is reserved before the starting size is noted, so the stored
        // length covers the body alone. The read branch keeps the same order.
        m_pass.wLenPos = Patchable(W()).ReserveInt();
        m_pass.wAvailable1 = W().Available();
    } else {
        m_pass.rLength = R().ReadInt();
        m_pass.rAvaliable1 = R().Available();
    }
    m_pass.state = BlockState::Syncing;
}

void SerializableData::EndSync()
{
    Expect(BlockState::Syncing);
    m_pass.state = BlockState::None;
    if (IsWrite())
        Patchable(W()).UnreserveInt(m_pass.wLenPos, W().Available() - m_pass.wAvailable1);
}

bool SerializableData::IsEnd() const
{
    // If 40 bytes were unread when the body began and its length is 12, the block ends once 28 or
    // fewer remain.
    return m_pass.rAvaliable1 - R().Available() >= m_pass.rLength;
}

void SerializableData::Expect(BlockState state) const
{
    if (m_pass.state != state)
        Fail("{}", state == BlockState::None ? "state != State.None" : "state != State.Syncing");
}

bool SerializableData::HasField() const
{
    Expect(BlockState::Syncing);
    // IsWrite() has to come first: in a write pass there is no reader for IsEnd() to ask.
    return IsWrite() || !IsEnd();
}

// Only damage ends a block in the middle of a list. Making up the missing elements would let a small file ask for
// any amount of memory.
void SerializableData::ExpectElement() const
{
    if (IsEnd())
        Fail("a stored block ends inside a list");
}

void SerializableData::Transfer(bool& v)
{
    if (IsWrite())
        W().Write(v);
    else
        v = R().ReadBool();
}

void SerializableData::Transfer(std::int32_t& v)
{
    if (IsWrite())
        W().Write(v);
    else
        v = R().ReadInt();
}

void SerializableData::Transfer(std::int64_t& v)
{
    if (IsWrite())
        W().Write(v);
    else
        v = R().ReadLong();
}

void SerializableData::Transfer(std::uint64_t& v)
{
    if (IsWrite())
        W().Write(v);
    else
        v = R().ReadULong();
}

void SerializableData::Transfer(float& v)
{
    if (IsWrite())
        W().Write(v);
    else
        v = R().ReadFloat();
}

void SerializableData::Transfer(double& v)
{
    if (IsWrite())
        W().Write(v);
    else
        v = R().ReadDouble();
}

void SerializableData::Transfer(std::optional<std::string>& v)
{
    if (IsWrite())
        W().Write(v);
    else
        v = R().ReadString();
}

void SerializableData::Transfer(std::string& v)
{
    // A plain string cannot hold none, so a stored none becomes empty and is written back as
    // empty.
    if (IsWrite())
        W().Write(v);
    else
        v = R().ReadString().value_or("");
}

void SerializableData::Transfer(Math::Fixed& v)
{
    // Stored as its raw 64-bit number, so no rounding takes place. In a write pass the value is
    // just rebuilt from the same number.
    std::int64_t raw = v.Raw();
    Transfer(raw);
    v = Math::Fixed::FromRaw(raw);
}

void SerializableData::Transfer(DateTime& v)
{
    std::int64_t ticks = v.Ticks;
    Transfer(ticks);
    // Checked before the assignment, so a rejected number leaves the field as it was.
    if (ticks < 0 || ticks > DateTime::MaxTicks)
        Fail("{} ticks are outside the calendar", ticks);
    v.Ticks = ticks;
}

void SerializableData::Transfer(std::pair<std::int32_t, std::int32_t>& v)
{
    Transfer(v.first);
    Transfer(v.second);
}

// In a write pass the argument is stored and returned; in a read pass it is overwritten by the
// stored flag, and that is what the caller gets.
bool SerializableData::TransferPresence(bool present)
{
    Transfer(present);
    return present;
}

int SerializableData::TransferCount(std::size_t count, int width)
{
    auto stored = static_cast<std::int32_t>(count);
    Transfer(stored);
    // Only a read needs the check. A count of 100 with width 4 needs at least 400 unread bytes.
    if (!IsWrite())
        R().CheckCount(stored, width);
    return stored;
}

void SerializableData::TransferRecord(ISerializable& record)
{
    if (IsWrite())
        record.Serialize(W());
    else
        record.Deserialize(R());
}

void SerializableData::TransferItems(Bytes& bytes)
{
    auto count = static_cast<std::int32_t>(bytes.size());
    Transfer(count);
    // ReadBytes checks the count itself, so TransferCount is not needed here.
    if (IsWrite())
        W().Write(bytes);
    else
        bytes = R().ReadBytes(count);
}

} // namespace Dravik

#pragma once

#include "framework/records/IReadableBuffer.h"
#include "framework/records/ISerializable.h"
#include "framework/records/IWriteableBuffer.h"

// Whole records in a buffer, each behind a presence byte. A save file is one Write into a fresh WriteBuffer, and is
// loaded with one Read from a RingBuffer.
namespace Dravik::BufferExtension {

void Write(IWriteableBuffer& w, ISerializable* v);
void Write(IWriteableBuffer& w, ISerializable& v);

template <class Holder>
void Write(IWriteableBuffer& w, std::vector<Holder>& arr)
{
    w.Write(true);
    w.Write(static_cast<std::int32_t>(arr.size()));
    for (Holder& element : arr)
        Write(w, RecordIn(element));
}

template <class Holder>
void Write(IWriteableBuffer& w, std::optional<std::vector<Holder>>& arr)
{
    if (arr)
        Write(w, *arr);
    else
        w.Write(false);
}

// A Ref<T> when T is an Object, else an optional<T>; empty when no record was stored.
template <class T>
MaybeRecord<T> Read(IReadableBuffer& r)
{
    MaybeRecord<T> record;
    if (r.ReadBool())
        RenewRecord(record).Deserialize(r);
    return record;
}

template <class T>
std::optional<std::vector<MaybeRecord<T>>> ReadArr(IReadableBuffer& r)
{
    if (!r.ReadBool())
        return std::nullopt;
    const int count = r.ReadInt();
    r.CheckCount(count, 1);
    std::vector<MaybeRecord<T>> records;
    for (int i = 0; i < count; ++i)
        records.push_back(Read<T>(r));
    return records;
}

} // namespace Dravik::BufferExtension

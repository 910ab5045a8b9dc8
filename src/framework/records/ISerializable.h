#pragma once

#include "base/Object.h"

#include <memory>
#include <optional>
#include <type_traits>

namespace Dravik {
using namespace Base;

class IReadableBuffer;
class IWriteableBuffer;

// Anything that writes itself to a buffer and reads itself back.
class ISerializable {
public:
    virtual ~ISerializable() = default;
    virtual void Serialize(IWriteableBuffer& w) = 0;
    virtual void Deserialize(IReadableBuffer& r) = 0;
};

// How a record that may be absent is held: an Object by a Ref, any other record as an optional value.
template <class T>
using MaybeRecord = std::conditional_t<std::is_base_of_v<Object, T>, Ref<T>, std::optional<T>>;

// The ways to hold a nested record. RecordIn gives the record or null; RenewRecord puts a new one in its place.
template <class T>
T* RecordIn(Ref<T>& holder)
{
    return holder.Get();
}

template <class Holder>
auto* RecordIn(Holder& holder)
{
    if constexpr (std::is_base_of_v<ISerializable, Holder>)
        return &holder;
    else
        return holder ? &*holder : nullptr;
}

template <class T>
T& RenewRecord(Ref<T>& holder)
{
    holder = Make<T>();
    return *holder.Get();
}

template <class T>
T& RenewRecord(std::optional<T>& holder)
{
    return holder.emplace();
}

template <class T>
T& RenewRecord(std::unique_ptr<T>& holder)
{
    return *(holder = std::make_unique<T>());
}

template <class T>
T& RenewRecord(std::shared_ptr<T>& holder)
{
    return *(holder = std::make_shared<T>());
}

template <class T>
T& RenewRecord(T& holder)
{
    return holder = T();
}

} // namespace Dravik

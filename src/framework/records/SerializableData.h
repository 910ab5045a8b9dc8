#pragma once

#include "base/DateTime.h"
#include "base/Error.h"
#include "base/OrderedMap.h"
#include "framework/records/Bytes.h"
#include "framework/records/ISerializable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Dravik {

namespace Math {
class Fixed;
}

// The base of every record that is stored or copied. One Sync() describes the fields and serves both directions:
//
//     void Sync() override { BeginSync(); SyncInt(Level); SyncListInt(Items); EndSync(); }
//
// Each class level is a block that starts with its length, a derived class's after its base's. A field past the end
// of a stored block keeps its value, so fields may be appended to a class, but never removed, moved or inserted.
//
// A text, list or map field may be wrapped in std::optional where none and empty differ; a bare one reads none as
// empty. Lists are std::vector and maps OrderedMap. A nested record is held by a Ref, optional, unique_ptr or
// shared_ptr, or directly, in which case an absent one reads as a default one.
//
// This is not an Object: a record with an identity derives from both.
class SerializableData : public ISerializable {
public:
    // Records nested deeper than this fail to read, so that a damaged file cannot exhaust the stack.
    static constexpr int MaxDepth = 1000;

    // `w` must be a WriteBuffer, since block lengths are patched in place.
    void Serialize(IWriteableBuffer& w) override;
    // Throws on data that is cut short; the record is then partly filled.
    void Deserialize(IReadableBuffer& r) override;

    // A deep copy by way of the stored form: a Ref<T> when T is an Object, else a T.
    template <class T>
    auto Clone()
    {
        std::conditional_t<std::is_base_of_v<Object, T>, Ref<T>, T> copy;
        CopyInto(RenewRecord(copy));
        return copy;
    }

protected:
    SerializableData() = default;
    // A pass belongs to the record that it runs on, and is not copied with it.
    SerializableData(const SerializableData&) : ISerializable() {}
    SerializableData& operator=(const SerializableData&) { return *this; }

    virtual void Sync() = 0;

    bool IsWrite() const { return m_pass.isWrite; }
    // The buffers of the running pass, for values that a record handles itself.
    IWriteableBuffer& W() const;
    IReadableBuffer& R() const;

    void BeginSync();
    void EndSync();
    // Whether the block being read is used up.
    bool IsEnd() const;

    void SyncBool(bool& v) { Field(v); }
    void SyncInt(std::int32_t& v) { Field(v); }
    void SyncLong(std::int64_t& v) { Field(v); }
    void SyncULong(std::uint64_t& v) { Field(v); }
    void SyncFloat(float& v) { Field(v); }
    void SyncDouble(double& v) { Field(v); }
    void SyncFixed(Math::Fixed& v) { Field(v); }
    void SyncString(std::string& v) { Field(v); }
    void SyncString(std::optional<std::string>& v) { Field(v); }
    void SyncDateTime(DateTime& v) { Field(v); }
    void SyncKeyPairII(std::pair<std::int32_t, std::int32_t>& v) { Field(v); }

    // The stored form follows from the field's type; the names say at the call what that form is.
    // clang-format off
    template <class T> void SyncEnum(T& v) { static_assert(std::is_enum_v<T>); Field(v); }
    template <class T> void SyncObj(T& v) { Field(v); }
    template <class T> void SyncListInt(T& v) { Field(v); }
    template <class T> void SyncListString(T& v) { Field(v); }
    template <class T> void SyncListKeyPairII(T& v) { Field(v); }
    template <class T> void SyncListObj(T& v) { Field(v); }
    template <class T> void SyncArrayObj(T& v) { Field(v); }
    template <class T> void SyncDictII(T& v) { Field(v); }
    template <class T> void SyncDictIS(T& v) { Field(v); }
    template <class T> void SyncDictSI(T& v) { Field(v); }
    template <class T> void SyncDictSU(T& v) { Field(v); }
    template <class T> void SyncDictSS(T& v) { Field(v); }
    template <class T> void SyncDictSB(T& v) { Field(v); }
    template <class T> void SyncDictIB(T& v) { Field(v); }
    template <class T> void SyncDictSLS(T& v) { Field(v); }
    template <class T> void SyncDicSArrBytes(T& v) { Field(v); }
    template <class T> void SyncDictIObj(T& v) { Field(v); }
    template <class T> void SyncDictILObj(T& v) { Field(v); }
    template <class T> void SyncDictSObj(T& v) { Field(v); }
    template <class T> void SyncDictEObj(T& v) { Field(v); }

    // Stored like lists, but past the end of the block these two become empty instead of keeping their value.
    template <class T> void SyncArrayInt(T& v) { ArrayField(v); }
    template <class T> void SyncArrayString(T& v) { ArrayField(v); }
    // The one operation that also works outside a block.
    template <class T> void SyncArrayByte(T& v) { if (IsWrite() || !IsEnd()) Transfer(v); }
    // clang-format on

private:
    enum class BlockState : std::int32_t { None, Syncing };

    struct Pass {
        bool isWrite = true;
        IWriteableBuffer* w = nullptr;
        int wLenPos = 0;     // Where the open block's length goes.
        int wAvailable1 = 0; // Bytes written when its body began.
        IReadableBuffer* r = nullptr;
        int rLength = 0;
        int rAvaliable1 = 0; // Bytes unread when its body began.
        BlockState state = BlockState::None;
    };

    void RunPass(IWriteableBuffer* w, IReadableBuffer* r);
    void CopyInto(ISerializable& target);
    void Expect(BlockState state) const;
    // Whether the next field is to be written or read at all.
    bool HasField() const;

    template <class T>
    void Field(T& v)
    {
        if (HasField())
            Transfer(v);
    }

    template <class T>
    void ArrayField(T& v)
    {
        if (HasField())
            Transfer(v);
        else if constexpr (requires { v.emplace(); })
            v.emplace();
        else
            v.clear();
    }

    // Each of these writes or reads one value, according to the pass.
    void Transfer(bool& v);
    void Transfer(std::int32_t& v);
    void Transfer(std::int64_t& v);
    void Transfer(std::uint64_t& v);
    void Transfer(float& v);
    void Transfer(double& v);
    void Transfer(Math::Fixed& v);
    void Transfer(std::string& v);
    void Transfer(std::optional<std::string>& v);
    void Transfer(DateTime& v);
    void Transfer(std::pair<std::int32_t, std::int32_t>& v);
    bool TransferPresence(bool present);
    // `width` is the fewest bytes that one stored element takes: a count that the unread bytes cannot hold fails before
    // any element is read, as reading the first missing one would.
    int TransferCount(std::size_t count, int width);
    void TransferRecord(ISerializable& record);
    void TransferItems(Bytes& bytes);
    void ExpectElement() const;

    template <class T>
    void Transfer(T& v)
    {
        if constexpr (std::is_enum_v<T>) {
            static_assert(std::is_same_v<std::underlying_type_t<T>, std::int32_t>);
            auto number = static_cast<std::int32_t>(v);
            Transfer(number);
            v = static_cast<T>(number);
        } else if constexpr (requires { TransferItems(v); }) {
            if (TransferPresence(true))
                TransferItems(v);
            else
                v = T();
        } else if constexpr (requires { TransferItems(v.value()); }) {
            if (TransferPresence(v.has_value()))
                TransferItems(v ? *v : v.emplace());
            else
                v.reset();
        } else {
            if (TransferPresence(RecordIn(v) != nullptr))
                TransferRecord(IsWrite() ? *RecordIn(v) : RenewRecord(v));
            else if (!IsWrite())
                v = T();
        }
    }

    // The fewest bytes in which Transfer stores a T.
    template <class T>
    static constexpr int StoredWidth()
    {
        if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> || std::is_enum_v<T> ||
                      std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>)
            return 4; // Texts begin with their length.
        else if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::uint64_t> ||
                           std::is_same_v<T, double> || std::is_same_v<T, Math::Fixed> || std::is_same_v<T, DateTime> ||
                           std::is_same_v<T, std::pair<std::int32_t, std::int32_t>>)
            return 8;
        else
            return 1; // A bool, and lists, byte arrays and records, which begin with a presence byte.
    }

    template <class T>
    void TransferItems(std::vector<T>& list)
    {
        const int count = TransferCount(list.size(), StoredWidth<T>());
        if (IsWrite()) {
            for (T& element : list)
                Transfer(element);
            return;
        }
        list.clear();
        for (int i = 0; i < count; ++i) {
            ExpectElement();
            Transfer(list.emplace_back());
        }
    }

    template <class K, class V>
    void TransferItems(OrderedMap<K, V>& map)
    {
        const int count = TransferCount(map.Size(), StoredWidth<K>() + StoredWidth<V>());
        if (IsWrite()) {
            for (auto&& [storedKey, value] : map) {
                K key = storedKey;
                Transfer(key);
                Transfer(value);
            }
            return;
        }
        map.Clear();
        for (int i = 0; i < count; ++i) {
            ExpectElement();
            K key{};
            Transfer(key);
            if (map.Contains(key))
                Fail("duplicate key in a stored dictionary");
            Transfer(map.GetOrAdd(key));
        }
    }

    Pass m_pass;
};

} // namespace Dravik

#pragma once

// The lifetime rule: a raw pointer or reference is good until the end of the frame. Whatever is stored is a Ref or a
// Weak.
//
// A hit can end the battle and a buff can remove itself, and the caller carries on afterwards. That is safe because an
// Object whose count reaches zero is only queued; the queue is emptied between frames. Main thread only.

#include "base/Error.h"
#include "base/ObjectHeap.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Base {

class Object;
template <class T>
class Ref;
template <class T>
class Weak;

namespace Detail {

// What a Weak points at. Anchors are recycled but never freed, so a stale Weak can always read its own.
struct Anchor {
    uint64_t serial = 0; // of the object that holds the anchor; 0 while none does
    const Object* object = nullptr;
};

// Marks the span in which Make may construct one Object.
class Birth {
public:
    Birth();
    Birth(const Birth&) = delete;
    Birth& operator=(const Birth&) = delete;
    ~Birth();

private:
    int m_before;
};

[[noreturn]] void FailOnEmpty(const char* holder);

} // namespace Detail

// Base of everything that is shared. Made only by Make<T>(), never on the stack or as a member.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique in the process and rising in order of creation. It serves as the hash code.
    uint64_t Serial() const { return m_serial; }

    // True once the object was taken out of the world, though Refs still keep its memory.
    bool IsDestroyed() const { return m_destroyed; }

    // This object as a subclass or an interface, or null.
    template <class T>
    T* As()
    {
        return dynamic_cast<T*>(this);
    }
    template <class T>
    const T* As() const
    {
        return dynamic_cast<const T*>(this);
    }
    template <class T>
    bool Is() const
    {
        return As<T>() != nullptr;
    }

    // Deletes what nobody holds any more, until nothing is left. The loop calls it at the end of each frame.
    static void DrainReleaseQueue();

    // How many Objects exist, for leak checks.
    static size_t LiveCount();

    // Objects are packed together in a heap of their own.
    static void* operator new(size_t size) { return ObjectHeap::Take(size); }
    static void operator delete(void* block, size_t size) noexcept { ObjectHeap::Give(block, size); }

protected:
    Object();
    virtual ~Object();

    // Empties every Weak to this object, now and for good.
    void MarkDestroyed();

private:
    template <class T>
    friend class Ref;
    friend class Lifeline;

    void AddRef() const { ++m_refCount; }
    void DropRef() const
    {
        if (--m_refCount == 0)
            QueueForRelease();
    }
    void QueueForRelease() const;
    void DropAnchor();

    uint64_t m_serial;
    mutable Detail::Anchor* m_anchor = nullptr;
    mutable int32_t m_refCount = 1;
    mutable bool m_queued = false;
    bool m_destroyed = false;
};

// The Object behind a pointer to a subclass or to an interface; null if the thing is no Object.
template <class T>
const Object* ObjectOf(const T* pointer)
{
    if constexpr (std::is_base_of_v<Object, T>)
        return pointer;
    else if constexpr (std::is_polymorphic_v<T>)
        return dynamic_cast<const Object*>(pointer);
    else
        return nullptr;
}

// Tells whether an Object is still there, without holding it. A reused address never revives it.
class Lifeline {
public:
    Lifeline() = default;
    explicit Lifeline(const Object* object);

    // False for a lifeline that was made from no object.
    bool IsTied() const { return m_serial != 0; }
    bool IsAlive() const { return m_anchor && m_anchor->serial == m_serial; }
    // True once the object that it was tied to is gone.
    bool IsCut() const { return IsTied() && !IsAlive(); }

    const Object* Get() const { return IsAlive() ? m_anchor->object : nullptr; }
    uint64_t Serial() const { return m_serial; }

    // Asks for what IsAlive reads, for a loop that checks this lifeline a few turns later. It reads nothing.
    void Prefetch() const { __builtin_prefetch(m_anchor); }

private:
    const Detail::Anchor* m_anchor = nullptr;
    uint64_t m_serial = 0;
};

// Shares ownership of an Object, seen as a T (a subclass or an interface). T may be incomplete wherever the Ref is only
// stored, copied or dropped. Dereferencing an empty Ref throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : Ref(pointer, ObjectOf(pointer))
    {
        if (pointer && !m_object)
            Fail("a Ref can only hold an Object");
    }
    Ref(T& target) : Ref(&target) {}
    Ref(const Ref& other) : Ref(other.m_pointer, other.m_object) {}
    Ref(Ref&& other) noexcept
        : m_pointer(std::exchange(other.m_pointer, nullptr)), m_object(std::exchange(other.m_object, nullptr))
    {
    }
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.m_pointer, other.m_object)
    {
    }
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Weak<U>& other) : Ref(other.Get(), other.m_life.Get())
    {
    }
    ~Ref()
    {
        if (m_object)
            m_object->DropRef();
    }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* Get() const { return m_pointer; }
    operator T*() const { return m_pointer; }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!m_pointer)
            Detail::FailOnEmpty(__PRETTY_FUNCTION__);
        return m_pointer;
    }

    void Reset() { *this = Ref(); }
    bool IsDestroyed() const { return m_object && m_object->IsDestroyed(); }
    // The object's serial number; 0 when empty.
    uint64_t Serial() const { return m_object ? m_object->Serial() : 0; }

private:
    template <class U>
    friend class Ref;
    template <class U>
    friend class Weak;
    template <class U, class... Args>
    friend Ref<U> Make(Args&&... args);

    Ref(T* pointer, const Object* object) : m_pointer(pointer), m_object(object)
    {
        if (object)
            object->AddRef();
    }

    T* m_pointer = nullptr;
    const Object* m_object = nullptr;
};

// A back-pointer or an observer: empty once its object is destroyed or deleted. Dereferencing an empty Weak throws.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* pointer) : m_pointer(pointer), m_life(ObjectOf(pointer))
    {
        if (pointer && !m_life.IsTied())
            Fail("a Weak can only point to an Object");
    }
    Weak(T& target) : Weak(&target) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Weak(const Ref<U>& other) : m_pointer(other.m_pointer), m_life(other.m_object)
    {
    }
    template <class U>
        requires std::convertible_to<U*, T*>
    Weak(const Weak<U>& other) : m_pointer(other.Get()), m_life(other.m_life)
    {
    }

    T* Get() const { return m_life.IsAlive() ? m_pointer : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!m_life.IsAlive())
            Detail::FailOnEmpty(__PRETTY_FUNCTION__);
        return m_pointer;
    }

    void Reset() { *this = Weak(); }
    uint64_t Serial() const { return m_life.Serial(); }

    // Two Weaks keep their identity after the object is gone, so they can be keys.
    template <class U>
    bool operator==(const Weak<U>& other) const
    {
        return Serial() == other.Serial();
    }

private:
    template <class U>
    friend class Ref;
    template <class U>
    friend class Weak;

    T* m_pointer = nullptr;
    Lifeline m_life;
};

// Makes an Object. It is born with the count that the result holds, so its constructor may hand out `this`.
template <class T, class... Args>
Ref<T> Make(Args&&... args)
{
    static_assert(std::is_base_of_v<Object, T>, "Make is for subclasses of Object");
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "the object heap aligns no further");
    const Detail::Birth birth;
    Ref<T> made;
    made.m_pointer = new T(std::forward<Args>(args)...);
    made.m_object = made.m_pointer;
    return made;
}

} // namespace Base

template <class T>
struct std::hash<Base::Ref<T>> {
    size_t operator()(const Base::Ref<T>& ref) const { return ref.Serial(); }
};

template <class T>
struct std::hash<Base::Weak<T>> {
    size_t operator()(const Base::Weak<T>& weak) const { return weak.Serial(); }
};

#pragma once

#include "base/OrderedMap.h"

#include <deque>
#include <functional>
#include <utility>

namespace Dravik {

// A free list, first in and first out, that creates an object when it has none. Unlike a pool it keeps no hold on
// what it has handed out.
template <class T>
class Cache {
public:
    explicit Cache(std::function<T()> defaultCreator) : dc(std::move(defaultCreator)) {}

    T Get()
    {
        if (objs.empty())
            return dc();
        T oldest = std::move(objs.front());
        objs.pop_front();
        return oldest;
    }

    void Put(T obj) { objs.push_back(std::move(obj)); }

    // Creates `num` more objects in advance.
    void Reserve(int num)
    {
        for (int i = 0; i < num; ++i)
            Put(dc());
    }

private:
    std::function<T()> dc;
    std::deque<T> objs;
};

// One Cache for each kind of object.
template <class Kind, class T>
class ClassifiedCache {
public:
    explicit ClassifiedCache(std::function<T(const Kind&)> defaultCreator) : dc(std::move(defaultCreator)) {}
    ClassifiedCache(const ClassifiedCache&) = delete;
    ClassifiedCache& operator=(const ClassifiedCache&) = delete;

    T Get(const Kind& type) { return Of(type).Get(); }
    void Put(const Kind& type, T obj) { Of(type).Put(std::move(obj)); }
    void Reserve(const Kind& type, int num) { Of(type).Reserve(num); }

private:
    Cache<T>& Of(const Kind& type)
    {
        if (Cache<T>* existing = cache.Find(type))
            return *existing;
        return cache.Add(type, Cache<T>([this, type] { return dc(type); }));
    }

    std::function<T(const Kind&)> dc;
    Base::OrderedMap<Kind, Cache<T>> cache;
};

} // namespace Dravik

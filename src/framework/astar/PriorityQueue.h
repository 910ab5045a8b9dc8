#pragma once

#include "base/Error.h"

#include <functional>
#include <utility>
#include <vector>

namespace Dravik::AStar {

// An element of a PriorityQueue, which knows its own place there.
struct IIndexedObject {
    int Index = -1; // -1 once popped.
};

// A min-heap of elements that it does not own, and whose keys may change while they are in it.
template <class T>
class PriorityQueue {
public:
    // Negative when the first element comes first, positive when the second does.
    using Comparer = std::function<int(const T&, const T&)>;

    PriorityQueue() : PriorityQueue([](const T& a, const T& b) { return a < b ? -1 : b < a ? 1 : 0; }) {}
    explicit PriorityQueue(Comparer comparer, int capacity = 0) : mComparer(std::move(comparer))
    {
        InnerList.reserve(capacity);
    }
    virtual ~PriorityQueue() = default;

    int Count() const { return static_cast<int>(InnerList.size()); }
    // The lowest element, or null.
    T* Peek() const { return InnerList.empty() ? nullptr : InnerList.front(); }
    void Clear() { InnerList.clear(); }

    // Gives the place where the item came to rest, which is below any parent that it equals.
    int Push(T& item)
    {
        item.Index = Count();
        InnerList.push_back(&item);
        SiftUp(item.Index);
        return item.Index;
    }

    T& Pop()
    {
        if (InnerList.empty())
            Base::Fail("Pop of an empty queue");
        T& lowest = *InnerList.front();
        SwitchElements(0, Count() - 1);
        InnerList.pop_back();
        lowest.Index = -1;
        SiftDown(0);
        return lowest;
    }

    // Call after changing the key of an element.
    void Update(T& item)
    {
        if (item.Index < 0 || item.Index >= Count() || InnerList[item.Index] != &item)
            Base::Fail("Update of an element that is not in the queue");
        SiftUp(item.Index);
        SiftDown(item.Index);
    }

protected:
    virtual int OnCompare(int i, int j) const { return mComparer(*InnerList[i], *InnerList[j]); }

    void SwitchElements(int i, int j)
    {
        std::swap(InnerList[i], InnerList[j]);
        InnerList[i]->Index = i;
        InnerList[j]->Index = j;
    }

    std::vector<T*> InnerList;
    Comparer mComparer;

private:
    void SiftUp(int place)
    {
        for (; place > 0 && OnCompare(place, (place - 1) / 2) < 0; place = (place - 1) / 2)
            SwitchElements(place, (place - 1) / 2);
    }

    void SiftDown(int place)
    {
        for (;;) {
            int lowest = place;
            for (const int child : {2 * place + 1, 2 * place + 2}) {
                if (child < Count() && OnCompare(lowest, child) > 0)
                    lowest = child;
            }
            if (lowest == place)
                return;
            SwitchElements(lowest, place);
            place = lowest;
        }
    }
};

} // namespace Dravik::AStar

#pragma once

#include "framework/pools/ObjectPool.h"
#include "shell/Prelude.h"

namespace Velmora {

// Seconds until the next firing of a trigger whose speed may change while it runs.
struct Countdown {
    float Count = 0;
    float interval = 0; // the full length that Count was last set or scaled to

    void Restart(float length) { Count = interval = length; }

    // True when it has run out; it then starts again in full. A new length keeps the part already run.
    bool Advance(float length, float deltaTime)
    {
        // A trigger that is slowed beyond a standstill must not fire every frame.
        if (length < 0)
            return false;
        if (length != interval) {
            Count = interval > 0 ? length * (Count / interval) : length;
            interval = length;
        }
        Count -= deltaTime;
        if (Count > 0)
            return false;
        Restart(length);
        return true;
    }
};

// A pooled countdown of a brain or a trigger.
class NodeCount final : public Countdown, public IPoolItem {
public:
    using Pool = ObjectPool<NodeCount>;

    void OnGet() override { Restart(0); }
};

// Countdowns by the object that each one times. They go back to their pool with their entry.
template <class Key>
class NodeCounts {
public:
    NodeCounts() = default;
    NodeCounts(const NodeCounts&) = delete;
    NodeCounts& operator=(const NodeCounts&) = delete;
    ~NodeCounts() { Clear(); }

    NodeCount* Find(Key& key) const { return m_counts.GetOr(key); }
    size_t Size() const { return m_counts.Size(); }

    // The key's countdown; a new one is zero.
    NodeCount& Add(Key& key)
    {
        NodeCount* count = Find(key);
        return count ? *count : *m_counts.Add(key, NodeCount::Pool::I().Get());
    }

    bool Remove(Key& key)
    {
        if (NodeCount* count = Find(key))
            NodeCount::Pool::I().Release(count);
        return m_counts.Remove(key);
    }

    void Clear()
    {
        if (NodeCount::Pool::HasInstance())
            for (const auto& entry : m_counts)
                NodeCount::Pool::I().Release(entry.second);
        m_counts.Clear();
    }

    // Calls `action(key, count)` for each entry, in the order of adding. The action may add and remove entries.
    template <class Action>
    void ForEach(Action action)
    {
        std::vector<Ref<Key>> keys = std::move(m_spareKeys);
        for (const auto& entry : m_counts)
            keys.push_back(entry.first);
        for (const Ref<Key>& key : keys)
            if (NodeCount* count = Find(*key))
                action(*key, *count);
        keys.clear();
        m_spareKeys = std::move(keys);
    }

private:
    OrderedMap<Ref<Key>, NodeCount*> m_counts;
    std::vector<Ref<Key>> m_spareKeys; // keeps its memory from walk to walk
};

} // namespace Velmora

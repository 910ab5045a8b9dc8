#pragma once

#include "base/Log.h"
#include "framework/pools/ObjectPool.h"

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Dravik {

// A pool that keeps its free items apart by group, usually the name of the template that they were made from.
// It has no capacity limit and is not prewarmed.
template <class T>
class GroupObjectPool : public ObjectPool<T> {
public:
    ~GroupObjectPool() override { Live::End(this); }

    static GroupObjectPool& I()
    {
        GroupObjectPool* const pool = Live::Latest();
        if (!pool) [[unlikely]]
            Fail("there is no group pool of {}", PoolBase::NameOf(typeid(T)));
        return *pool;
    }
    static bool HasInstance() { return Live::Latest() != nullptr; }

    void Init() override
    {
        ObjectPool<T>::Init();
        Live::Start(this);
    }

    // Null when the group has no free item and none can be made.
    T* Get(std::string_view groupName)
    {
        auto group = m_groups.find(groupName);
        if (group == m_groups.end())
            group = m_groups.try_emplace(std::string(groupName)).first;
        if (!group->second.empty())
            return this->HandOut(this->Pop(group->second));

        T* item = this->Adopt(CreateNewOne(group->first));
        if (item)
            groupItemGroupNameDic.emplace(item, group);
        return this->HandOut(item);
    }

    using ObjectPool<T>::Release;
    void Release(T& element) override
    {
        const auto made = groupItemGroupNameDic.find(&element);
        if (made == groupItemGroupNameDic.end())
            Fail("this {} was not made by its pool", PoolBase::NameOf(typeid(T)));
        std::vector<T*>& stack = made->second->second;
        element.OnRelease();
        stack.push_back(&element);
    }

    // Free items of one group, or of all.
    int Count(std::string_view key) const
    {
        const auto group = m_groups.find(key);
        return group == m_groups.end() ? 0 : static_cast<int>(group->second.size());
    }
    int Count() const
    {
        int count = 0;
        for (const auto& [name, stack] : m_groups)
            count += static_cast<int>(stack.size());
        return count;
    }
    int countInactive() const override { return Count(); }

protected:
    virtual PoolItem<T> CreateNewOne(const std::string& groupName) = 0;

    PoolItem<T> CreateNewOne() override
    {
        Log::Error("must has groupName when  {} get newone", PoolBase::NameOf(typeid(T)));
        return nullptr;
    }

private:
    using Groups = std::map<std::string, std::vector<T*>, std::less<>>;

    using Live = LivePools<GroupObjectPool>;

    Groups m_groups;
    // The pool holds its items for good, so their addresses are never reused.
    std::unordered_map<const T*, typename Groups::iterator> groupItemGroupNameDic;
};

} // namespace Dravik

#pragma once

#include "framework/pools/StackPool.h"

namespace Dravik {

// A pool of widgets that are made under one parent. It belongs to the screen or widget that uses it, has no shared
// instance and needs no Init unless it is to be prewarmed. Node is the scene's node type.
template <class T, class Node>
class PrefabPool : public StackPool<T> {
public:
    explicit PrefabPool(Node* trans) : m_parent(trans) {}
    explicit PrefabPool(Node& trans) : m_parent(&trans) {}

    // Null once the parent is gone.
    Node* ParentTrans() const { return m_parent.Get(); }

    virtual int initialCount() const { return 0; }

    virtual void Init()
    {
        if (this->initialStack())
            this->Cycle(initialCount());
    }

    // Null when no widget could be made.
    T* Get() { return this->Take(); }

private:
    Weak<Node> m_parent; // Weak, because the pool's owner usually hangs on or above this node.
};

} // namespace Dravik

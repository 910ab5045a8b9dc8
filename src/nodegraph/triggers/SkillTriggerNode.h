#pragma once

#include "nodegraph/SkillNode.h"

namespace Velmora {

// Decides when its effectors act. Its power, DamageEffectcale, scales what they do.
class SkillTriggerNode : public SkillNode {
public:
    // Announces a firing.
    virtual void TriggerActivate();

    template <class T>
    std::vector<Ref<T>> GetEffectChildNodes() const
    {
        std::vector<Ref<T>> children;
        ForEachChild<T>([&](T& child) { children.emplace_back(child); });
        return children;
    }

protected:
    void SetCsvData_Internal(const Velmora::CsvSkillNode& row, DRandom& generator) override;

    // Fires the children that answer to this way of firing.
    template <class Interface, class... Args>
    void FireChildren(Args&&... args) const
    {
        ForEachChild<Interface>([&](Interface& child) { child.Effect(args...); });
    }

    // The usual firing: the children, then the announcement.
    template <class Interface, class... Args>
    void Fire(Args&&... args)
    {
        FireChildren<Interface>(args...);
        TriggerActivate();
    }
};

} // namespace Velmora

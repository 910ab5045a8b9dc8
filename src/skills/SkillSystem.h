#pragma once

#include "framework/core/SingletonObj.h"
#include "skills/SkillComponent.h"

#include <typeinfo>

namespace Velmora {

// Offers every skill that goes live or leaves to five components, always in the same order.
class SkillSystem final : public SingletonObj<SkillSystem> {
public:
    // Once, at start-up.
    void Init();

    void AddSkill(Skill& s);
    void RemoveSkill(Skill& s);

    // Logs an error and gives none when no component is a T.
    template <class T>
    T* GetComponet() const
    {
        for (const Ref<SkillComponent>& component : Components)
            if (T* found = component->As<T>())
                return found;
        Log::Error("can not find componet {0}", typeid(T).name());
        return nullptr;
    }

    std::vector<Ref<SkillComponent>> Components;
};

} // namespace Velmora

#pragma once

#include "framework/core/SingletonObj.h"
#include "skills/potions/Potion.h"

namespace Velmora {

// Makes the kind of potion that a row's script names.
class PotionFactory final : public SingletonObj<PotionFactory> {
public:
    // Throws when the script names no kind.
    Ref<Potion> CreatePotion(int32_t id);

    // None when the kind is no T.
    template <class T>
    Ref<T> CreatePotion(int32_t id)
    {
        return CreatePotion(id)->template As<T>();
    }

private:
    OrderedMap<int32_t, Ref<Potion> (*)(int32_t)> constructors;
};

} // namespace Velmora

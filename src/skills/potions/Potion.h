#pragma once

#include "shell/Prelude.h"
#include "shell/Updates.h"

namespace Velmora {

class CsvPotion;

// Sums by PotionModifierEnum value, in hundredths.
using PotionModifierMap = OrderedMap<int32_t, float>;

// A passive item of a run. Most of what it does is in its row: modifiers to the skills that have certain tags. The
// few kinds with rules of their own are in PotionKinds.cpp.
class Potion : public Object, public IUpdate {
public:
    // Throws when there is no such row.
    explicit Potion(int32_t id);

    const CsvPotion* Csv;
    int32_t Count = 1;

    virtual bool CanAdd() const { return true; }
    // When it is added, and again each time it stacks.
    virtual void EffectOnAdd();
    virtual void OnAttach();
    virtual void OnDetach();
    void OnUpdate(float /*deltaTime*/) override {}
    virtual float ExAddPotionValueScale(int32_t /*modifierEnum*/, const std::vector<int32_t>& /*tags*/) const
    {
        return 1;
    }

    void AddCount();
    // Of a single potion, whatever the tags.
    float GetPotionModifierValue(int32_t modifier) const;
    // What the whole stack gives a skill with those tags.
    PotionModifierMap GetModifiersWithTags(const std::vector<int32_t>& tags) const;

    // The formats "log" and "l", in either case, leave the hash code out.
    std::string ToString(std::string_view format = {}) const;
};

} // namespace Velmora

/*
 * Finds the constructor for a potion's script on the first request for an ID and keeps it, so
 * later requests skip the search. An unknown script fails before anything is stored.
 */
#include "skills/potions/PotionFactory.h"

#include "data/CsvManager.h"
#include "data/rows/LootRows.h"
#include "skills/potions/PotionKinds.h"

namespace Velmora {

Ref<Potion> PotionFactory::CreatePotion(int32_t id)
{
    if (!constructors.Contains(id)) {
        const std::string& script = Require(CsvManager::I().GetCsvPotion(id)).script;
        const PotionConstructor constructor = FindPotionKind(script);
        if (!constructor)
            Fail("Type not found: Velmora.{}", script);
        constructors.Add(id, constructor);
    }
    return constructors.At(id)(id);
}

} // namespace Velmora

/*
 * Builds the description of a battle purchase by filling in the brain count, the critical damage
 * and the purchased increases one after another, each step working on the text of the last, and
 * leaves the remaining values to FillValues.
 */
#include "data/rows/LootRows.h"
#include "data/text/StringFormat.h"
#include "progress/Player.h"
#include "progress/PlayerManager.h"
#include "skills/damage/ParameterCal.h"

namespace Velmora {

std::string CsvBattlePurchase::Desc(Player& p, int32_t c) const
{
    const PlayerManager& purchases = PlayerManager::I();
    std::string text = StringFormat::Format(desc(), "brain", SizeOf(p.Brains));
    text = StringFormat::Format(text, "criticaldamage", ParameterCal::GetTargetCritDamageAddScale(&p));
    text = StringFormat::Format(text, "purchasedbasedamage", purchases.GetPurchasedDamageIncrease() / 100);
    text = StringFormat::Format(text, "purchasedmocespeed", purchases.GetPurchasedMoveSpeedIncrease() / 100);
    return FillValues(text, c);
}

} // namespace Velmora

/*
 * Reads the tuning numbers by key. Each is optional, with a default in the header, so a record
 * need not list them all. The keys are plain strings: renaming a member does not rename its key,
 * and a new member needs a line here.
 */
#include "battlefield/GameConfig.h"

namespace Velmora {

void GameConfig::Bind(Fields& fields)
{
    fields.Optional("DeathRingStartWidth", DeathRingStartWidth);
    fields.Optional("DeathRingEndWidth", DeathRingEndWidth);
    fields.Optional("DeathRingHorizontalSpeed", DeathRingHorizontalSpeed);
    fields.Optional("DeathRingStartHeight", DeathRingStartHeight);
    fields.Optional("DeathRingEndHeight", DeathRingEndHeight);
    fields.Optional("DeathRingVerticalSpeed", DeathRingVerticalSpeed);
    fields.Optional("RemoveDistance", RemoveDistance);
    fields.Optional("MonsterSpeedUpInterval", MonsterSpeedUpInterval);
    fields.Optional("MonsterSpeedUpValue", MonsterSpeedUpValue);
    fields.Optional("EndlessHpScale", EndlessHpScale);
    fields.Optional("EndlessMonsterSpeedUp", EndlessMonsterSpeedUp);
}

} // namespace Velmora

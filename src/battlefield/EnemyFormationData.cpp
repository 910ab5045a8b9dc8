/*
 * Reads a formation, which must have its list of enemies and an ID for each; the other fields may
 * be left out.
 */
#include "battlefield/EnemyFormationData.h"

namespace Velmora {

void EnemyFormationData::EnemyFormation_Single::Bind(Fields& fields)
{
    fields.Required("ID", ID);
    fields.Optional("Position", Position);
}

void EnemyFormationData::Bind(Fields& fields)
{
    fields.Optional("Desc", Desc);
    fields.Required("EnemyFormations", EnemyFormations);
    fields.Optional("BossFormation", BossFormation);
}

} // namespace Velmora

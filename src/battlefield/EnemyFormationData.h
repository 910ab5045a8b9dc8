#pragma once

#include "engine/assets/Asset.h"
#include "shell/Prelude.h"

namespace Velmora {

// A group of enemies that spawn together. Once loaded, a formation lives until the game shuts down.
class EnemyFormationData final : public Asset {
public:
    struct EnemyFormation_Single {
        void Bind(Fields& fields);

        int32_t ID = 0;     // an Actor row
        Vector2 Position{}; // world units from the formation's centre, before it is turned
    };

    void Bind(Fields& fields);

    std::string Desc; // for authors
    std::vector<EnemyFormation_Single> EnemyFormations;
    bool BossFormation = false;
};

} // namespace Velmora

#pragma once

#include "base/DateTime.h"
#include "framework/records/SerializableData.h"
#include "shell/Prelude.h"

namespace Velmora {

// The challenge of one day: a character with one extra blessing and one extra curse.
class DailyChallengeContent final : public SerializableData {
public:
    Base::DateTime DateTime; // the network time (UTC) that it was rolled from
    int32_t CharacterID = 0;
    int32_t Buff = 0; // a character-skill id, or 0 when none qualified
    int32_t Debuff = 0;

protected:
    void Sync() override;
};

} // namespace Velmora

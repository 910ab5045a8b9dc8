#pragma once

#include "progress/Difficulty.h"
#include "progress/saves/SkillNodeSaveData.h"

namespace Velmora {

class CsvCharacter;

// What an account has achieved with one character.
class CharacterData final : public SerializableData {
public:
    // The nodes kept for the next endless run; none once that run has taken them.
    using Reserve = std::optional<std::vector<Ref<SkillNodeSaveData>>>;

    int32_t ID = 0;
    bool Unlocked = false;
    bool Cleared = false;
    Difficulty ClearMax = Difficulty::Zero;
    OrderedMap<int32_t, Reserve> ReserveDic; // by difficulty

    CharacterData() = default;
    explicit CharacterData(const CsvCharacter& row);

    // The current account's entry, or none.
    static CharacterData* GetData(int32_t character);

protected:
    void Sync() override;
};

} // namespace Velmora

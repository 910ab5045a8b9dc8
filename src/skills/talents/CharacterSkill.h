#pragma once

#include "skills/MapActorSkill.h"

namespace Velmora {

class CsvCharacterSkill;

// A talent of the player's character. Talents are made anew for every room, so a kind works out what it gives from
// the run as it stands when it is attached, and takes all of it back when it is detached.
class CharacterSkill : public MapActorSkill {
public:
    using MapActorSkill::MapActorSkill;

    const CsvCharacterSkill* CsvCharacterTalent = nullptr; // none for the capacity rule, which everyone has
    int32_t Property_Value = 0;                            // ten-thousandths
    float Property_Value_Divide10000 = 0;

    void OnAttach() override;
    void OnDetach() override;

    virtual void SetCsvCharacterTalent(const CsvCharacterSkill& row);

protected:
    // An organ other than a brain started working.
    virtual void AddSkillNodeEffect(SkillNode& /*node*/) {}
    // The change that the player gets, and each summon made while the talent is attached; and its exact opposite.
    virtual void SetAttribute(Actor& /*target*/) {}
    virtual void UnSetAttribute(Actor& /*target*/) {}

    // The value as a count, truncated.
    int32_t WholeValue() const { return ToInt(Property_Value_Divide10000); }

private:
    bool SharesWith(const Actor& actor) const;
};

// A blessing or a curse of the daily challenge.
class BattleEffect : public CharacterSkill {
public:
    using CharacterSkill::CharacterSkill;
};

} // namespace Velmora

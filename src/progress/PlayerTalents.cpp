/*
 * Creates the character's talents and the skills of a daily run, lists them on the player and
 * hands them to SkillManager. Both public steps end with RefreshAbnormal, so that the nodes are
 * judged again with the new skills active.
 */
#include "progress/Player.h"

#include "data/CsvManager.h"
#include "data/rows/CharacterRows.h"
#include "skills/SkillFactory.h"
#include "skills/SkillManager.h"
#include "skills/talents/CharacterSkill.h"

namespace Velmora {

namespace {

Ref<CharacterSkill> CreateByName(const std::string& name, Player& owner)
{
    const Ref<Skill> skill = SkillFactory::I().CreateMapFuncSkill(name, owner);
    return skill ? skill->As<CharacterSkill>() : nullptr;
}

// None when the id has no row, as the 0 of a day without a talent, or the row names no talent.
Ref<CharacterSkill> CreateFromRow(int32_t id, Player& owner)
{
    const CsvCharacterSkill* row = CsvManager::I().GetCsvCharacterSkill(id);
    const Ref<CharacterSkill> talent = row ? CreateByName(row->func_name, owner) : nullptr;
    // The row is attached here, before the caller activates the talent, so activation can already
    // rely on it.
    if (talent)
        talent->SetCsvCharacterTalent(*row);
    return talent;
}

} // namespace

void Player::SetTalent()
{
    // Keeps a second call from listing and activating the same talents twice.
    if (!CharacterTalentSkills.empty()) {
        Log::Info("exist CharacterTalentSkills at player,count = {0}", CharacterTalentSkills.size());
        return;
    }

    const auto activate = [this](const Ref<CharacterSkill>& talent) {
        CharacterTalentSkills.push_back(talent);
        SkillManager::I().ActiveTalentSkill(*talent);
    };
    talentSkills = Character().TalentSkills();
    for (const int32_t id : talentSkills)
        if (const Ref<CharacterSkill> talent = CreateFromRow(id, *this))
            activate(talent);
    // Created by name and without a row, so each character gets it, whatever talents its own row
    // lists.
    activate(CreateByName("NodeCapacityLimit", *this));
    RefreshAbnormal();
}

void Player::SetDailySkill()
{
    // Leaves before the day's content is required, which an ordinary run need not have.
    if (!DailyChallenge)
        return;

    const Velmora::DailyChallengeContent& day = Require(DailyChallengeContent);
    for (const int32_t id : {day.Buff, day.Debuff}) {
        if (const Ref<CharacterSkill> skill = CreateFromRow(id, *this)) {
            DailySkills.push_back(skill);
            SkillManager::I().ActiveDailyCharacterSkill(*skill);
        }
    }
    RefreshAbnormal();
}

} // namespace Velmora

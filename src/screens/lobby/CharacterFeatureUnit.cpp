/*
 * Shows a CharacterSkill row in one of three texts, picked by the row's type, and fills whole
 * lists of such lines. The id is kept so that the line can be written again from the same row when
 * its translatable text has to be redisplayed.
 */
#include "screens/lobby/CharacterFeatureUnit.h"

#include "data/CsvManager.h"
#include "data/rows/CharacterRows.h"
#include "data/text/TermExtract.h"
#include "engine/ui/Text.h"
#include "screens/common/UnitList.h"

namespace Velmora {

void CharacterFeatureUnit::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("DebuffText", DebuffText);
    fields.Required("BuffText", BuffText);
    fields.Required("NeutralText", NeutralText);
}

void CharacterFeatureUnit::SetContent(int32_t id)
{
    m_id = id;
    const CsvCharacterSkill& row = Require(CsvManager::I().GetCsvCharacterSkill(id));
    // Visiting all three pairs also turns off the look a reused line had before: a Buff row leaves
    // BuffText active and hides the other two.
    const std::pair<EnumCharacterType, Text*> looks[] = {{EnumCharacterType::Debuff, DebuffText},
                                                         {EnumCharacterType::Buff, BuffText},
                                                         {EnumCharacterType::General, NeutralText}};
    for (const auto& [type, text] : looks) {
        text->Owner().SetActive(type == row.skill_type);
        if (type == row.skill_type)
            text->SetText(TermExtract::ExtractTerm(row.desc()));
    }
}

void CharacterFeatureUnit::ShowAll(std::vector<Ref<CharacterFeatureUnit>>& lines, const std::vector<int32_t>& ids,
                                   SceneObject& parent)
{
    // Must run before the loop, which indexes `lines` up to the number of ids.
    ShowUnits(lines, SizeOf(ids), "CharacterFeatureUnit", parent);
    for (size_t i = 0; i < ids.size(); ++i)
        lines[i]->SetContent(ids[i]);
}

} // namespace Velmora

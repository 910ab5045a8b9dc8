/*
 * Shows organ types by id, singly or as a row. OrganMark keeps the table row it was last given so
 * that its name can be written again on its own, and BackOrganMarkSet spreads a slice of an id
 * list over its marks.
 */
#include "ui/icons/OrganMark.h"

#include "data/CsvManager.h"
#include "data/assets/AssetManager.h"
#include "data/rows/NodeRows.h"
#include "engine/ui/Outline.h"
#include "ui/Widgets.h"

namespace Velmora {

void OrganMark::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("TxtName", TxtName);
    fields.Required("SpriteIcon", SpriteIcon);
    fields.Required("SpriteBg", SpriteBg);
}

void OrganMark::Show(int organID)
{
    // Stored first, because the name and the outline colour below are read from it.
    m_organInfo = &Require(CsvManager::I().GetCsvSkillOrganInfo(organID));
    SpriteIcon->sprite = AssetManager::LoadOrganMark(m_organInfo->info_item_icon, &Owner());
    SpriteBg->sprite = AssetManager::LoadOrganMark(m_organInfo->info_item_bg, &Owner());
    TranslatableTextContentDisplay();
    for (const Ref<Outline>& line : TxtName->Owner().GetAll<Outline>())
        line->color = m_organInfo->Color();
}

void OrganMark::TranslatableTextContentDisplay()
{
    // May be called before Show has chosen a type; the text is then left alone.
    if (m_organInfo)
        TxtName->SetText(m_organInfo->Name());
}

void BackOrganMarkSet::OnBuilt()
{
    OrganMarks = Owner().GetAllInChildren<OrganMark>(true);
}

void BackOrganMarkSet::ShowData(const std::vector<int32_t>& ids, int index)
{
    for (const Ref<OrganMark>& mark : OrganMarks) {
        // With five ids and index 3, three marks show ids[3] and ids[4] and the last is hidden. A
        // negative index hides marks until it has counted up to 0.
        const bool exists = index >= 0 && index < std::ssize(ids);
        mark->Owner().SetActive(exists);
        if (exists)
            mark->Show(ids[index]);
        ++index;
    }
}

} // namespace Velmora

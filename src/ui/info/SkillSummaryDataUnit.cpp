/*
 * Fills a summary row in a short form with icon, name and damage, or in a full form that adds
 * level, time and damage per second.
 */
#include "ui/info/SkillSummaryDataUnit.h"

#include "data/assets/AssetManager.h"
#include "data/rows/LootRows.h"
#include "ui/Widgets.h"

namespace Velmora {

void SkillSummaryDataUnit::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("IconImg", IconImg);
    fields.Required("NameText", NameText);
    fields.Required("LvText", LvText);
    fields.Required("TimeText", TimeText);
    fields.Required("DamageText", DamageText);
    fields.Required("DpsText", DpsText);
}

void SkillSummaryDataUnit::Show(const CsvLootInfo& info, int lv, float sec, int d)
{
    // The short form hides the rate labels, so ShowRates(true) has to come after it.
    Show(info, d);
    ShowRates(true);
    LvText->SetText(std::to_string(lv));
    TimeText->SetText(UIExt::FormatMinutes(std::llround(static_cast<double>(sec) * 1000)));
    // Zero seconds would divide by zero and show as 0 instead; 300 damage in 2.5 seconds gives
    // 120.
    DpsText->SetText(std::to_string(sec == 0 ? 0 : ToInt(static_cast<float>(d) / sec)));
}

void SkillSummaryDataUnit::Show(const CsvLootInfo& info, int d)
{
    ShowRates(false);
    IconImg->sprite = AssetManager::LoadSkillIcon(info.icon, &Owner());
    NameText->SetText(info.name());
    DamageText->SetText(std::to_string(d));
}

void SkillSummaryDataUnit::ShowRates(bool shown)
{
    for (Text* text : {LvText.Get(), TimeText.Get(), DpsText.Get()})
        text->Owner().SetActive(shown);
}

} // namespace Velmora

/*
 * Looks up a modifier's table row by id and prints its name beside the value with an explicit
 * sign.
 */
#include "ui/info/PotionModifierUnit.h"

#include "data/CsvManager.h"
#include "data/rows/LootRows.h"
#include "engine/ui/Text.h"
#include "ui/info/NumberText.h"

namespace Velmora {

void PotionModifierUnit::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("NameText", NameText);
    fields.Required("ValueText", ValueText);
}

void PotionModifierUnit::Show(int id, float v)
{
    const CsvPotionModifier& row = Require(CsvManager::I().GetCsvPotionModifier(id));
    NameText->SetText(row.name);
    const float shown = row.percent ? v * 100 : v;
    // A negative number brings its own minus, so only the plus is added: 0.25 on a percent row
    // gives +25%, and zero gives +0.
    ValueText->SetText(fmt::format("{}{}{}", shown >= 0 ? "+" : "", NumberText::Short(shown), row.percent ? "%" : ""));
}

} // namespace Velmora

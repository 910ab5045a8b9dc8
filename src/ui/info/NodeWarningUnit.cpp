/*
 * Puts one warning text into its label; the caller passes the text already localized.
 */
#include "ui/info/NodeWarningUnit.h"

#include "engine/ui/Text.h"

namespace Velmora {

void NodeWarningUnit::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("WarningText", WarningText);
}

void NodeWarningUnit::ShowWarning(const std::string& text)
{
    WarningText->SetText(text);
}

} // namespace Velmora

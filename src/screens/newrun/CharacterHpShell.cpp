/*
 * Shows a heart or a shell by switching on one of two template objects and switching off the
 * other.
 */
#include "screens/newrun/CharacterHpShell.h"

namespace Velmora {

void CharacterHpShell::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("HpObj", HpObj);
    fields.Required("ShellObj", ShellObj);
}

void CharacterHpShell::Show(bool hp)
{
    HpObj->SetActive(hp);
    ShellObj->SetActive(!hp);
}

} // namespace Velmora

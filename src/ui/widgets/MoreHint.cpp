/*
 * Keeps the hot key tip hidden from creation on.
 */
#include "ui/widgets/MoreHint.h"

namespace Velmora {

void MoreHint::Bind(Fields& fields)
{
    fields.Required("HotKeyTip", HotKeyTip);
}

void MoreHint::OnCreate()
{
    HotKeyTip->SetActive(false);
}

} // namespace Velmora

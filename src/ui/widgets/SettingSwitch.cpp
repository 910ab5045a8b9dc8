/*
 * Keeps two image switches at the same value and shows one of them, depending on selection. Clicks
 * on either button reach the same callback.
 */
#include "ui/widgets/SettingSwitch.h"

#include "ui/Widgets.h"
#include "ui/widgets/ImageSwitch.h"

namespace Velmora {

void SettingSwitch::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("ImageSwitch", ImageSwitch);
    fields.Required("SelImageSwitch", SelImageSwitch);
    fields.Required("Btn", Btn);
    fields.Required("SelBtn", SelBtn);
}

void SettingSwitch::OnCreate()
{
    UIContent::OnCreate();
    for (Button* button : {Btn.Get(), SelBtn.Get()})
        OpManagerExt::AddClickOp(*button, [this] { CallIfSet(Action_OnClickBtn); });
}

void SettingSwitch::SetSwitch(bool b)
{
    ImageSwitch->SetSwitch(b);
    // The hidden switch is set too, so that it is already right when SetSel swaps the two.
    SelImageSwitch->SetSwitch(b);
    CurSwitch = b;
}

void SettingSwitch::SetSel(bool b)
{
    SelImageSwitch->Owner().SetActive(b);
    ImageSwitch->Owner().SetActive(!b);
    CurSel = b;
}

} // namespace Velmora

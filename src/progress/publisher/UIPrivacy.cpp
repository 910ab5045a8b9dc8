#include "progress/publisher/UIPrivacy.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "progress/publisher/PublisherScreens.h"

namespace Velmora {

void UIPrivacy::Bind(Fields& fields)
{
    Behaviour::Bind(fields);
    fields.Required("Btn_Yes", Btn_Yes);
    fields.Required("Btn_No", Btn_No);
    fields.Optional("Btn_On", Btn_On);
    fields.Required("Toggle", Toggle);
}

void UIPrivacy::OnCreate()
{
    Btn_Yes->OnClick() += Handler(this, &UIPrivacy::OnClickYes);
    Btn_No->OnClick() += Handler(this, &UIPrivacy::OnClickNo);
}

void UIPrivacy::OnClickYes()
{
    if (!Toggle->IsOn())
        PublisherScreens::ShowTip("请先同意用户协议和隐私政策");
    else if (const auto answer = Action_res)
        answer(true);
}

void UIPrivacy::OnClickNo()
{
    if (const auto answer = Action_res)
        answer(false);
}

} // namespace Velmora

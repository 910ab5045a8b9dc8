#pragma once

#include "ui/UIContent.h"

namespace Velmora {

class ImageSwitch;

// An on/off switch with a second look for when its row is selected. A click only reports: the owner sets the value.
class SettingSwitch final : public UIContent {
public:
    Ref<Velmora::ImageSwitch> ImageSwitch;
    Ref<Velmora::ImageSwitch> SelImageSwitch;
    Ref<Button> Btn;
    Ref<Button> SelBtn;
    bool CurSwitch = false;
    bool CurSel = false;
    Action Action_OnClickBtn;

    void SetSwitch(bool b);
    void SetSel(bool b);

    void Bind(Fields& fields) override;
    void OnCreate() override;
};

} // namespace Velmora

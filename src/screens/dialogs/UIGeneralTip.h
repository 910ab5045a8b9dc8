#pragma once

#include "ui/UIMain.h"

namespace Velmora {

// The toast: a short text on the tip layer, which closes when its animation ends.
class UIGeneralTip final : public UIMain {
public:
    // Replaces the text and the action of a toast that is still shown.
    void ShowUI(const std::string& tip, Action onEnd = {});
    void CloseUI() override;

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<Text> TipText;
    Ref<Animator> Ani;
    Action Action_OnClose;
};

} // namespace Velmora

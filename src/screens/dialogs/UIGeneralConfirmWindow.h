#pragma once

#include "ui/UIMain.h"

namespace Velmora {

// A question or notice with one or two buttons. A button closes the window and then runs its action, which may be
// empty. The window does not stack: showing it again drops the earlier actions.
class UIGeneralConfirmWindow final : public UIMain {
public:
    void ShowUI(const std::string& content, Action onConfirm, Action onReturn);
    void ShowUIConfirm(const std::string& content, Action onConfirm);
    void ShowUIReturn(const std::string& content, Action onReturn);
    void ShowUIConfirmSkip(const std::string& content, Action onConfirm, Action onSkip);
    void ShowUIReturnSkip(const std::string& content, Action onReturn, Action onSkip);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    // None for a button that is not offered.
    using Choice = std::optional<Action>;

    void Offer(const std::string& content, Choice onConfirm, Choice onReturn, Choice onSkip);
    void Choose(Choice choice);
    void OnClickConfirmBtn() { Choose(Action_OnConfirm); }
    void OnClickReturnBtn() { Choose(Action_OnReturn); }
    void OnClickSkip() { Choose(Action_OnClickSkip); }

    Ref<Text> ContentText;
    Ref<Velmora::GeneralBottomBtns> GeneralBottomBtns;
    Choice Action_OnConfirm;
    Choice Action_OnReturn;
    Choice Action_OnClickSkip;
};

} // namespace Velmora

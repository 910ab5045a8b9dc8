/*
 * Runs a modal choice of confirm, return and skip. The public ShowUI variants differ just in which
 * choices they pass to Offer, which stores them and builds the bottom bar to match. Bar buttons
 * and hotkeys meet in Choose, which closes the window and then runs the chosen action.
 */
#include "screens/dialogs/UIGeneralConfirmWindow.h"

#include "engine/ui/Text.h"
#include "ui/widgets/GeneralBottomBtns.h"

namespace Velmora {

void UIGeneralConfirmWindow::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("ContentText", ContentText);
    fields.Required("GeneralBottomBtns", GeneralBottomBtns);
}

void UIGeneralConfirmWindow::OnCreate()
{
    UIMain::OnCreate();
    // All keys are bound once, whichever buttons are offered later; Choose ignores a key whose
    // choice is absent.
    AddHotkeyButtonOp(HotkeyDefine::Confirm, [this] { OnClickConfirmBtn(); });
    AddHotkeyButtonOp(HotkeyDefine::Escape, [this] { OnClickReturnBtn(); });
    AddHotkeyButtonOp(HotkeyDefine::GeneralKbX, [this] { OnClickSkip(); });
    AddHotkeyButtonOp(HotkeyDefine::GeneralLB, [this] { OnClickSkip(); });
}

void UIGeneralConfirmWindow::ShowUI(const std::string& content, Action onConfirm, Action onReturn)
{
    // An empty action still becomes a present Choice, so its button appears and merely closes the
    // window. Only std::nullopt removes a button.
    Offer(content, std::move(onConfirm), std::move(onReturn), std::nullopt);
}

void UIGeneralConfirmWindow::ShowUIConfirm(const std::string& content, Action onConfirm)
{
    Offer(content, std::move(onConfirm), std::nullopt, std::nullopt);
}

void UIGeneralConfirmWindow::ShowUIReturn(const std::string& content, Action onReturn)
{
    Offer(content, std::nullopt, std::move(onReturn), std::nullopt);
}

void UIGeneralConfirmWindow::ShowUIConfirmSkip(const std::string& content, Action onConfirm, Action onSkip)
{
    Offer(content, std::move(onConfirm), std::nullopt, std::move(onSkip));
}

void UIGeneralConfirmWindow::ShowUIReturnSkip(const std::string& content, Action onReturn, Action onSkip)
{
    Offer(content, std::nullopt, std::move(onReturn), std::move(onSkip));
}

void UIGeneralConfirmWindow::Offer(const std::string& content, Choice onConfirm, Choice onReturn, Choice onSkip)
{
    Action_OnConfirm = std::move(onConfirm);
    Action_OnReturn = std::move(onReturn);
    Action_OnClickSkip = std::move(onSkip);

    std::vector<Velmora::GeneralBottomBtns::Offer> buttons;
    // Tests whether the choice is offered, not whether its action can be called.
    if (Action_OnConfirm)
        buttons.push_back({BottomBtnType::Confirm, [this] { OnClickConfirmBtn(); }});
    if (Action_OnReturn)
        buttons.push_back({BottomBtnType::Return, [this] { OnClickReturnBtn(); }});
    if (Action_OnClickSkip)
        buttons.push_back({BottomBtnType::SkipUpload, [this] { OnClickSkip(); }});
    GeneralBottomBtns->Show(buttons);
    ContentText->SetText(content);
}

// Takes the choice by value: the action may show this window again, which overwrites the stored
// ones while this one still runs.
void UIGeneralConfirmWindow::Choose(Choice choice)
{
    if (!choice)
        return;
    // Closes first, so that a window opened by the action is not closed again.
    CloseUI();
    CallIfSet(std::move(*choice));
}

} // namespace Velmora

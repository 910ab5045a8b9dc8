/*
 * Shows a short text for as long as its animation runs. ShowUI starts the animation, the exit
 * callback registered in OnCreate calls CloseUI, and CloseUI runs the caller's action.
 */
#include "screens/dialogs/UIGeneralTip.h"

#include "actors/animation/AnimatorStateBehaviour.h"
#include "ui/Widgets.h"

namespace Velmora {

void UIGeneralTip::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("TipText", TipText);
    fields.Required("Ani", Ani);
}

void UIGeneralTip::OnCreate()
{
    UIMain::OnCreate();
    AnimatorStateBehaviour::Regist(*Ani, AnimatorStateBehaviour::StateType::OnStateExit,
                                   [this](const AnimatorStateInfo&, int) { CloseUI(); });
}

void UIGeneralTip::ShowUI(const std::string& tip, Action onEnd)
{
    TipText->SetText(tip);
    Action_OnClose = std::move(onEnd);
    // A text that replaces another gets its full time to be read.
    Ani->Play("show");
}

void UIGeneralTip::CloseUI()
{
    UIMain::CloseUI();
    // The action is emptied before it runs, so a second close doesn't repeat it, and an action
    // stored by a toast opened from within it is kept.
    CallIfSet(std::exchange(Action_OnClose, {}));
}

} // namespace Velmora

/*
 * Waits for the logo animation to leave its state, then closes itself and opens the loading
 * screen.
 */
#include "screens/start/UIStartAni.h"

#include "actors/animation/AnimatorStateBehaviour.h"
#include "engine/animation/Animator.h"
#include "screens/common/OpenScreen.h"
#include "screens/start/UILoading.h"

namespace Velmora {

void UIStartAni::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("Ani", Ani);
}

void UIStartAni::OnCreate()
{
    UIMain::OnCreate();
    const auto onExit = [this](const AnimatorStateInfo& state, int) {
        // The callback may be told of other states the animator leaves; only the end of StartLogo
        // moves on.
        if (!state.IsName("StartLogo"))
            return;
        CloseUI();
        OpenScreen<UILoading>("UILoading").ShowUI();
    };
    AnimatorStateBehaviour::Regist(*Ani, AnimatorStateBehaviour::StateType::OnStateExit, onExit, this);
}

} // namespace Velmora

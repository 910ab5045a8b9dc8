#pragma once

#include "shell/Prelude.h"

namespace Engine {
class Button;
class Toggle;
} // namespace Engine

namespace Velmora {

// The login screen's consent dialog. Yes counts only with the agreement ticked.
class UIPrivacy final : public Behaviour {
public:
    Ref<Button> Btn_Yes;
    Ref<Button> Btn_No;
    Ref<Button> Btn_On;
    Ref<Engine::Toggle> Toggle;

    void Show(std::function<void(bool agreed)> ok) { Action_res = std::move(ok); }
    void OnClickYes();
    void OnClickNo();

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    std::function<void(bool)> Action_res;
};

} // namespace Velmora

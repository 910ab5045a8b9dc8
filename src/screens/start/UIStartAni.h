#pragma once

#include "ui/UIMain.h"

namespace Engine {
class Animator;
}

namespace Velmora {

// The logo at launch. When its animation ends it gives way to the loading screen.
class UIStartAni final : public UIMain {
public:
    // The template is all there is to show.
    void ShowUI() {}

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    // From the template.
    Ref<Animator> Ani;
};

} // namespace Velmora

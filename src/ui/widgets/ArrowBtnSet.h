#pragma once

#include "ui/UIContent.h"

namespace Velmora {

// A pair of page arrows that nudge when they are tapped.
class ArrowBtnSet final : public UIContent {
public:
    Ref<Animator> Ani;
    Ref<Button> LeftArrow;
    Ref<Button> RightArrow;
    Action Action_ClickLeftArrow;
    Action Action_ClickRightArrow;

    void SetShow(bool left, bool right);

    void Bind(Fields& fields) override;
    void OnCreate() override;
};

} // namespace Velmora

#pragma once

#include "shell/Prelude.h"
#include "ui/UIMain.h"

namespace Engine {
class Button;
}

namespace Velmora {

class GeneralBottomBtns;
class Highlightable;
class SupportLinkBtn;

// Leads to the players' chat group, and in German also to the support links. The addresses are in Settings.
class UIContactUs final : public UIMain {
public:
    void ShowUI();

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void SetCurBtn(Button& button);
    void MoveSelection(int32_t step);
    void OnClickConfirm();
    void OnClickJoinBtn();
    void OnClickSupportLinkBtn(SupportLinkBtn& link);
    void OnClickCloseBtn() { CloseUI(); }

    Ref<Button> JoinBtn;
    Ref<SceneObject> JoinBtnSelObj;
    Ref<Velmora::GeneralBottomBtns> GeneralBottomBtns;
    Ref<SceneObject> GratitudeObj;

    std::vector<Ref<SupportLinkBtn>> SupportLinkBtns;
    Ref<Highlightable> JoinBtnHighlightable;
    std::vector<Ref<Button>> Btns; // the join button, then those of the links
    int32_t btnIndex = 0;
};

} // namespace Velmora

#pragma once

#include "ui/UIMain.h"

namespace Velmora {

class VelmoraButton;

// The pause menu of a battle and of the lobby.
class UIPause final : public UIMain {
public:
    void ShowUI(bool inBattle);
    void CloseUI() override;
    void OnClickGiveUpBtn();
    void OnClickReturnToMainBtn();
    void OnDirectionMove(InputDirection direction);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void Select(VelmoraButton& button);
    void GiveUpGame();
    // Leaves the run save as it is: the run continues from its last lobby.
    void ReturnToMain();

    // From the template.
    Ref<VelmoraButton> ContinueBtn;
    Ref<VelmoraButton> GalleryBtn;
    Ref<VelmoraButton> SettingBtn;
    Ref<VelmoraButton> TutorialBtn;
    Ref<VelmoraButton> GiveUpBtn;
    Ref<VelmoraButton> ReturnToMainBtn;
    Ref<SceneObject> BtnsTrans;

    std::vector<Ref<VelmoraButton>> m_buttons; // from top to bottom
    Ref<VelmoraButton> CurSelBtn;
    bool InBattle = false;
};

} // namespace Velmora

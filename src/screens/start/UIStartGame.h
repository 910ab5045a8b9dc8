#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "progress/daily/DailyChallengeContent.h"
#include "ui/UIMain.h"

namespace Engine {
class Animator;
class Text;
} // namespace Engine

namespace Velmora {

class VelmoraButton;

// The title screen: starts or continues a run, and leads to everything outside of one. The character and difficulty
// screens open above it.
class UIStartGame final : public UIMain, public IPointerDownHandler, public IClickTarget {
public:
    void ShowUI();
    void CloseUI() override;

    void OnClickStartOrContinueBtn();
    void OnClickStartNewBtn();
    void OnClickExitBtn();
    void ShowDailyChallenge();
    void ShowAgeTps();

    VelmoraButton* CurSelBtn() const;
    void SetCurSelBtn(VelmoraButton& button);
    void ExcuteCurSelBtn();
    void OnDirectionMove(InputDirection direction);

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    bool RunClickOperation(const std::string& operation) override;

private:
    void ResumeRun();
    // Where a move from the selected button leads; none when it leads nowhere.
    VelmoraButton* Neighbour(InputDirection direction) const;
    Routine OpenDailyChallenge(DailyChallengeContent content, std::shared_ptr<bool> stopped);

    // From the template.
    Ref<VelmoraButton> StartOrContinueBtn;
    Ref<VelmoraButton> MenuBtn;
    Ref<VelmoraButton> CollectionBtn;
    Ref<VelmoraButton> StartNewBtn;
    Ref<VelmoraButton> TutorialBtn;
    Ref<VelmoraButton> ContactUsBtn;
    Ref<VelmoraButton> DailyChallengeBtn;
    Ref<Animator> StartOrContinueAni;
    Ref<Animator> MenuAni;
    Ref<Animator> CollectionAni;
    Ref<Animator> StartNewAni;
    Ref<Animator> TutorialAni;
    Ref<Animator> ContactUsAni;
    Ref<Animator> DailyChallengeAni;
    Ref<Text> VersionText;
    Ref<SceneObject> StartObj;
    Ref<SceneObject> ContinueObj;
    Ref<SceneObject> StartNewObj;
    Ref<SceneObject> DailyChallengeObj;
    Ref<Button> AgeTipBtn;

    std::vector<Ref<VelmoraButton>> TopBtns;
    bool DailyChallengeEnable = false;
    Ref<VelmoraButton> curSelBtn;
    Ref<VelmoraButton> lastBtn;
    int selIndex = -1; // in TopBtns; -1 outside that row
};

} // namespace Velmora

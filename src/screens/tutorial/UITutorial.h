#pragma once

#include "shell/Prelude.h"
#include "ui/UIMain.h"

namespace Engine {
class Animator;
class Image;
class Text;
} // namespace Engine

namespace Velmora {

class ArrowBtnSet;
class GeneralBottomBtns;
class TutorialOptionUnit;

// The lessons, one page at a time: a browser on the title and pause screens, and a popup the first time that a lesson
// matters. What has been seen is remembered by the device, not by the account.
class UITutorial final : public UIMain {
public:
    // Opens the lesson unless this device has seen it. It is called in mid-battle, so a failure is only logged.
    static void AutoShowUI(int32_t id);
    // The preference that is 1 once the lesson has been seen.
    static std::string GetTutorialName(int32_t id);

    // On the first lesson.
    void ShowUI();
    // Throws when there is no such lesson.
    void ShowUI(int32_t id);

    TutorialOptionUnit* CurTutorial() const { return curTutorial; }
    // Turns to its first page, and counts it as seen.
    void SetCurTutorial(TutorialOptionUnit& unit);
    int32_t CurPage() const { return curPage; }
    void SetCurPage(int32_t page);

    void OnClickUp();
    void OnClickDown();
    void OnClickLeft();
    void OnClickRight();

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void TranslatableTextContentDisplay() override;

private:
    void InitUI();
    void PrepareList();
    void ShowPicture(const std::string& name);
    void PlayAnimation(const std::string& trigger);
    int32_t PageCount() const;
    void OnClickTutorialOptionUnit(TutorialOptionUnit& unit);
    void OnClickEscape() { CloseUI(); }

    Ref<SceneObject> ListTrans;
    Ref<Velmora::ArrowBtnSet> ArrowBtnSet;
    Ref<Text> TutorialContentText;
    Ref<Animator> Ani;
    Ref<Engine::Image> Image;
    Ref<Text> PageText;
    Ref<Velmora::GeneralBottomBtns> GeneralBottomBtns;

    std::vector<Ref<TutorialOptionUnit>> tutorialOptionUnits;
    Ref<TutorialOptionUnit> curTutorial;
    int32_t curIndex = -1;
    int32_t curPage = 0;
    std::string lastTrigger;
    std::string m_wantedPicture; // pictures can arrive after the page has been turned
    bool inited = false;
};

} // namespace Velmora

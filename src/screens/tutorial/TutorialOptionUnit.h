/*
 * Declares a list entry that holds its tutorial row and reports clicks through a callback, leaving
 * selection to its owner.
 */
#pragma once

#include "shell/Prelude.h"
#include "ui/UIContent.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Velmora {

class CsvTutorial;

// A lesson's entry in the tutorial list.
class TutorialOptionUnit final : public UIContent {
public:
    // Receives the clicked entry itself, so one handler can serve a whole list.
    std::function<void(TutorialOptionUnit&)> Action_OnClickUnitBtn;
    // Not owned; null until SetTutorial is called.
    const CsvTutorial* Csv = nullptr;
    int32_t TID = 0;

    void SetTutorial(const CsvTutorial& row);
    void Refresh();
    void SetSelected(bool selected);

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void TranslatableTextContentDisplay() override { Refresh(); }

private:
    void OnClickUnitBtn();

    Ref<Button> UnitBtn;
    Ref<SceneObject> SelectedObj;
    Ref<Text> SelectedText;
    Ref<SceneObject> UnselectedObj;
    Ref<Text> UnselectedText;
};

} // namespace Velmora

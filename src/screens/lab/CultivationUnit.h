/*
 * Declares a list entry that remembers which talent it displays and reports clicks through a
 * callback.
 */
#pragma once

#include "shell/Prelude.h"
#include "ui/UIContent.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Velmora {

class CsvTalent;

// A talent's entry in the list.
class CultivationUnit final : public UIContent {
public:
    // Receives this unit and its TID.
    std::function<void(CultivationUnit&, int32_t)> Action_OnClickUnitBtn;
    Ref<Button> UnitBtn;
    int32_t CID = 0;
    int32_t TID = 0;
    // Null until Show runs, and never deleted here.
    const CsvTalent* csv = nullptr;

    void Show(int32_t character, int32_t tid);
    void SetSelected(bool selected);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnClickUnitBtn();

    Ref<SceneObject> SelectedObj;
    Ref<Text> NameText;
};

} // namespace Velmora

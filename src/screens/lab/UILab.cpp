/*
 * Moves a highlight between two doors, by click or by the left and right keys. Each change goes
 * through SetCurMode, which lights the door whose Mode equals the new one.
 */
#include "screens/lab/UILab.h"

#include "screens/lab/LabSelectionBtn.h"
#include "ui/widgets/GeneralBottomBtns.h"

namespace Velmora {

void UILab::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("CultivationBtn", CultivationBtn);
    fields.Required("DifficultyBtn", DifficultyBtn);
    fields.Required("GeneralBottomBtns", GeneralBottomBtns);
}

void UILab::OnCreate()
{
    UIMain::OnCreate();
    GeneralBottomBtns->Show({{BottomBtnType::Confirm, nullptr}, {BottomBtnType::Return, [this] { CloseUI(); }}});
    AddHotkeyButtonOp(HotkeyDefine::Confirm, nullptr);
    AddHotkeyButtonOp(HotkeyDefine::Escape, [this] { CloseUI(); });
    // With just two doors, left and right both mean the other one, so they share a handler.
    AddHotkeyButtonOp(HotkeyDefine::MoveLeft, [this] { SwitchMode(); });
    AddHotkeyButtonOp(HotkeyDefine::MoveRight, [this] { SwitchMode(); });

    // A door starts out as Cultivation, so without the second assignment both would light up for
    // that mode.
    CultivationBtn->Mode = LabMode::Cultivation;
    DifficultyBtn->Mode = LabMode::Difficulty;
    for (const Ref<LabSelectionBtn>& door : {CultivationBtn, DifficultyBtn})
        door->Action_OnClickSelectionBtn = [this](LabMode mode) { OnClickLabSelectionBtn(mode); };
}

void UILab::SetCurMode(LabMode mode)
{
    curMode = mode;
    for (const Ref<LabSelectionBtn>& door : {CultivationBtn, DifficultyBtn})
        door->UpdateHighlight(door->Mode == mode);
}

void UILab::SwitchMode()
{
    // From any mode but Cultivation this goes back to Cultivation.
    SetCurMode(curMode == LabMode::Cultivation ? LabMode::Difficulty : LabMode::Cultivation);
}

} // namespace Velmora

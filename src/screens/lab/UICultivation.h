#pragma once

#include "shell/Prelude.h"
#include "ui/UIMain.h"

namespace Engine {
class Button;
class ScrollView;
} // namespace Engine

namespace Velmora {

class CultivationUnit;
class GeneralBottomBtns;
class MoreHint;

// The list of permanent talents. An account keeps no talent levels, so its entries are blank and every upgrade is
// refused. No other screen leads here.
class UICultivation final : public UIMain {
public:
    // There is nothing of a character to show.
    void ShowUI(int32_t /*character*/) {}

    CultivationUnit* CurUnit() const { return curUnit; }

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void SetCurUnit(CultivationUnit& unit);
    void MoveSelection(InputDirection direction);
    void OnClickCultivationUnit(CultivationUnit& unit);
    void OnClickUpgrade();
    void OnClickReset();

    Ref<SceneObject> TalentListTrans;
    Ref<ScrollView> UnitListScroll;
    Ref<Button> ResetBtn;
    Ref<Velmora::GeneralBottomBtns> GeneralBottomBtns;
    Ref<MoreHint> MoreDetailHint;
    Ref<ScrollView> DetailScroll;

    std::vector<Ref<CultivationUnit>> cultivationUnits;
    Ref<CultivationUnit> curUnit;
    int32_t characterID = 0;
};

} // namespace Velmora

#pragma once

#include "shell/Prelude.h"
#include "ui/UIMain.h"

namespace Engine {
class Button;
class ScrollView;
class Text;
} // namespace Engine

namespace Velmora {

class CsvExperiment;
class ExperimentUnit;
class GeneralBottomBtns;
class MoreHint;

// The list of handicaps, with a button that starts a bare run. An account keeps no experiments, so its entries are
// blank and switching one changes nothing. No other screen leads here.
class UIExperiment final : public UIMain {
public:
    // `mid` is a row of the difficulty table.
    void ShowUI(int32_t cid, int32_t mid);

    ExperimentUnit* CurUnit() const { return curUnit; }

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void SetCurUnit(ExperimentUnit& unit);
    void MoveSelection(InputDirection direction);
    void RefreshTerms();
    void RefreshCellGainScale();
    void OnClickExperimentUnit(ExperimentUnit& unit);
    void OnClickSwitch();
    void OnConfirmEnterGame();
    void OnSwitchExperiment(int32_t, bool) { RefreshCellGainScale(); }
    void OnNotifySetInfoDetail(bool) { RefreshTerms(); }

    Ref<SceneObject> ExperimentListTrans;
    Ref<ScrollView> UnitListScroll;
    Ref<Text> CurExperimentNameText;
    Ref<Text> CurExperimentDescText;
    Ref<Text> TermsDetailText;
    Ref<Velmora::GeneralBottomBtns> GeneralBottomBtns;
    Ref<MoreHint> MoreDetailHint;
    Ref<Text> CellGainScale;
    Ref<Button> EnterGameBtn;

    std::vector<Ref<ExperimentUnit>> experimentUnits;
    const CsvExperiment* csv = nullptr;
    Ref<ExperimentUnit> curUnit;
    int32_t CID = 0;
    int32_t MID = 0;
};

} // namespace Velmora

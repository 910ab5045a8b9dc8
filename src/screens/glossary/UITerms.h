#pragma once

#include "shell/Prelude.h"
#include "ui/UIMain.h"

namespace Engine {
class ScrollView;
class Text;
} // namespace Engine

namespace Velmora {

class GeneralBottomBtns;
class MoreHint;
class TermUnit;

// The glossary: every term, and the meaning of the selected one. No other screen leads here.
class UITerms final : public UIMain {
public:
    void ShowUI();

    TermUnit* CurUnit() const { return curUnit; }

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void SetCurUnit(TermUnit& unit);
    void MoveSelection(InputDirection direction);
    void OnClickTermUnit(TermUnit& unit);

    Ref<ScrollView> TermListScroll;
    Ref<SceneObject> TermListTrans;
    Ref<MoreHint> ListMoreHint;
    Ref<ScrollView> DetailScroll;
    Ref<MoreHint> DetailMoreHint;
    Ref<Text> TermNameText;
    Ref<Text> TermDetailText;
    Ref<Velmora::GeneralBottomBtns> GeneralBottomBtns;

    std::vector<Ref<TermUnit>> TermUnits;
    Ref<TermUnit> curUnit;
};

} // namespace Velmora

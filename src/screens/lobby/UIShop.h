#pragma once

#include "ui/UIMain.h"

namespace Engine {
class ScrollView;
class Text;
} // namespace Engine

namespace Velmora {

class GeneralBottomBtns;
class MoreHint;
class PurchaseContentUnit;

// Sells the run's purchases for cells. The first tap on a line selects it and the second buys.
class UIShop final : public UIMain {
public:
    void ShowUI();
    void OnClickPurchaseBtn();
    void OnClickSkillNodeBtn();
    void OnClickReturnBtn();
    void OnClickDetail();
    void OnClickPurchaseContentUnit(PurchaseContentUnit& unit, int32_t id);
    void OnDirectionMove(InputDirection direction);

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void TranslatableTextContentDisplay() override;

private:
    void BindHotkeys();
    void SetCurUnit(PurchaseContentUnit& unit);
    void ShowCells();
    void OnPurchasedContent(int id);

    // From the template.
    Ref<SceneObject> PurchaseListTrans;
    Ref<ScrollView> UnitListScroll;
    Ref<ScrollView> DetailScroll;
    Ref<Text> CellNumText;
    Ref<Text> CurPurchaseNameText;
    Ref<Text> CurPurchaseDescText;
    Ref<Text> PurchaseTermsDetail;
    Ref<Velmora::GeneralBottomBtns> GeneralBottomBtns;
    Ref<MoreHint> MoreDetailHint;

    std::vector<Ref<PurchaseContentUnit>> purchaseContentUnits;
    Ref<PurchaseContentUnit> curUnit;
    int m_offerCount = 0; // the lines beyond it are hidden
};

} // namespace Velmora

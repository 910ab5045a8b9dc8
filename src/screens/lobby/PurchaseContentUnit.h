#pragma once

#include "ui/UIContent.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Velmora {

class CsvBattlePurchase;

// A line of the shop. It follows the player's cells and purchases by itself.
class PurchaseContentUnit final : public UIContent {
public:
    int32_t TID = 0;
    std::function<void(PurchaseContentUnit&, int32_t id)> Action_OnClickUnitBtn;

    void Show(int32_t tid);
    void Refresh();
    void SetSelecte(bool selected) { SelectedObj->SetActive(selected); }
    Button& GetBtn() const;

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void OnClickUnitBtn();

    // From the template.
    Ref<Button> UnitBtn;
    Ref<SceneObject> SelectedObj;
    Ref<Text> NameText;
    Ref<Text> CostText;
    Ref<Text> CostNAText;
    Ref<Text> PurchasedInfo;
    Ref<SceneObject> CostObj;
    Ref<SceneObject> LevelMaxObj;

    const CsvBattlePurchase* csv = nullptr;
};

} // namespace Velmora

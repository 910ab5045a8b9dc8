#pragma once

#include "ui/UIContent.h"

namespace Velmora {

// A stack of potions in the inventory, lit in the colour of its kind.
class InventoryPotionIcon final : public UIContent {
public:
    Ref<Velmora::Potion> Potion;
    std::function<void(InventoryPotionIcon&)> Action_OnClickIconBtn;

    Ref<Button> IconBtn;

    void SetPotion(Velmora::Potion& potion);
    void SetPotion(int id, int count);
    void SetHighlight(bool b);

    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void ShowLight();

    Ref<Animator> Ani;
    Ref<Image> RedLightObj;
    Ref<Image> BlueLightObj;
    Ref<Image> IconImg;
    Ref<Text> RedLayerText;
    Ref<Text> BlueLayerText;
    bool isRed = false;
    bool highlight = false;
};

} // namespace Velmora

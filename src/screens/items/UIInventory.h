#pragma once

#include "progress/ItemType.h"
#include "shell/Prelude.h"
#include "ui/UIMain.h"

namespace Engine {
class Button;
class ScrollView;
} // namespace Engine

namespace Velmora {

class GeneralBottomBtns;
class InventoryPotionIcon;
class InventorySkillIcon;
class ItemInfoUnit;
class MapActorSkill;
class MoreHint;

// Two pages for the player's skills and potions. A run has organs instead, so both stay empty and opening the screen
// logs an error.
class UIInventory final : public UIMain {
public:
    void ShowUI();

    ItemType CurType() const { return curType; }

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    // The potion page is refused while the player has no potions.
    void TurnTo(ItemType page);
    void SetCurType(ItemType page);
    void SelectSkill(int32_t index);
    void SelectPotion(int32_t index);
    void ShowSelectedItem();
    void OnDirectionMove(InputDirection direction);
    void OnDirectionMove(Vector2 stick);
    void OnNotifySetInfoDetail(bool detail);

    Ref<Velmora::ItemInfoUnit> ItemInfoUnit;
    Ref<SceneObject> SkillListObj;
    Ref<SceneObject> PotionListObj;
    Ref<SceneObject> SkillPageSelObj;
    Ref<SceneObject> SkillPageUnselObj;
    Ref<SceneObject> PotionPageSelObj;
    Ref<SceneObject> PotionPageUnselObj;
    Ref<Button> SkillPageBtn;
    Ref<Button> PotionPageBtn;
    Ref<SceneObject> SkillIconTrans;
    Ref<ScrollView> PotionScrollRect;
    Ref<MoreHint> ScrollMoreHint;
    Ref<Velmora::GeneralBottomBtns> GeneralBottomBtns;

    ItemType curType = ItemType::Skill;
    std::vector<Ref<InventorySkillIcon>> SkillIcons;
    std::vector<Ref<MapActorSkill>> Skills; // of the first icons
    int32_t CurSkillIndex = 0;
    std::vector<Ref<InventoryPotionIcon>> InventoryPotionIcons;
    int32_t m_potionIndex = 0;
    std::optional<float> moveVertical;
};

} // namespace Velmora

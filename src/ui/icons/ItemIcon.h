#pragma once

#include "progress/ItemType.h"
#include "ui/UIContent.h"

namespace Velmora {

class SimpleAnimation;

// The picture on the card of a skill or a potion.
class ItemIcon final : public UIContent {
public:
    Velmora::ItemType ItemType = Velmora::ItemType::Null;
    Ref<MapActorSkill> Skill;
    Ref<Velmora::Potion> Potion;

    void SetSkill(MapActorSkill* skill);
    void SetPotion(Velmora::Potion& potion);
    void PlayIdle(bool b);

    void Bind(Fields& fields) override;

private:
    Ref<Image> SkillBgImg;
    Ref<Image> RedPotionBgImg;
    Ref<Image> BluePotionBgImg;
    Ref<Image> IconImg;
    Ref<SimpleAnimation> Ani;
};

} // namespace Velmora

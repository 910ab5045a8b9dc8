/*
 * Switches one card picture between a skill look and a potion look by turning the backgrounds on
 * and off. A potion also gets its sprite here, while a skill shows only its background.
 */
#include "ui/icons/ItemIcon.h"

#include "data/assets/AssetManager.h"
#include "data/rows/LootRows.h"
#include "skills/MapActorSkill.h"
#include "skills/potions/Potion.h"
#include "ui/Widgets.h"
#include "ui/widgets/SimpleAnimation.h"

namespace Velmora {

void ItemIcon::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("SkillBgImg", SkillBgImg);
    fields.Required("RedPotionBgImg", RedPotionBgImg);
    fields.Required("BluePotionBgImg", BluePotionBgImg);
    fields.Required("IconImg", IconImg);
    fields.Required("Ani", Ani);
}

void ItemIcon::SetSkill(MapActorSkill* skill)
{
    Skill = skill;
    // Without this, the sprite of a potion shown earlier would stay over the skill background.
    IconImg->Owner().SetActive(false);
    SkillBgImg->Owner().SetActive(true);
    RedPotionBgImg->Owner().SetActive(false);
    BluePotionBgImg->Owner().SetActive(false);
}

void ItemIcon::SetPotion(Velmora::Potion& potion)
{
    Potion = &potion;
    const CsvPotion& row = Require(potion.Csv);
    // The sprite is returned directly, so it is in place before the image is made visible.
    IconImg->sprite = AssetManager::LoadPotionIcon(row.icon, &Owner());
    IconImg->Owner().SetActive(true);
    SkillBgImg->Owner().SetActive(false);
    // Each background tests its own type, so a potion of neither type shows no background.
    RedPotionBgImg->Owner().SetActive(row.type == PotionType::Red);
    BluePotionBgImg->Owner().SetActive(row.type == PotionType::Blue);
}

void ItemIcon::PlayIdle(bool b)
{
    if (b)
        Ani->Play();
    else
        Ani->Stop();
}

} // namespace Velmora

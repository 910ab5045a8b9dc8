/*
 * Shows one skill icon whose picture arrives asynchronously, and reports clicks with itself as the
 * argument. SetSkill makes the icon visible or hides it, and SetHighlight acts only on a visible
 * icon.
 */
#include "ui/icons/InventorySkillIcon.h"

#include "data/assets/AssetManager.h"
#include "ui/Widgets.h"

namespace Velmora {

void InventorySkillIcon::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("IconImg", IconImg);
    fields.Required("HighlightObj", HighlightObj);
    fields.Required("IconBtn", IconBtn);
    fields.Required("Ani", Ani);
}

void InventorySkillIcon::OnCreate()
{
    UIContent::OnCreate();
    OpManagerExt::AddClickOp(*IconBtn, [this] { CallIfSet(Action_OnClickIconBtn, *this); });
}

void InventorySkillIcon::SetSkill(MapActorSkill* skill)
{
    Owner().SetActive(skill != nullptr);
    if (!skill)
        return;
    // Hidden until the new sprite arrives, so a reused icon does not show the previous skill's
    // picture meanwhile.
    IconImg->Owner().SetActive(false);
    // The image may be gone by the time loading ends, so the callback holds it weakly and checks
    // it first.
    AssetManager::LoadSkillIconAsync(*skill, &Owner(), [weakImage = Weak<Image>(IconImg.Get())](Sprite* sprite) {
        if (Image* image = weakImage.Get()) {
            image->sprite = sprite;
            image->Owner().SetActive(true);
        }
    });
}

void InventorySkillIcon::SetHighlight(bool b)
{
    // The request is dropped, not remembered, so highlight after SetSkill has made the icon
    // visible.
    if (!Owner().IsActiveInHierarchy())
        return;
    HighlightObj->SetActive(b);
    Ani->SetBool("highlight", b);
}

} // namespace Velmora

/*
 * Fills an item card for a skill or a potion and forwards hover and clicks to its owner. SetSkill
 * and SetPotion follow one path: set visibility and CurMode, let ShowParts choose the matching
 * texts and banners, fill the content, then call ShowDetail. CurMode is the shared state that
 * tells ShowDetail whether there is a potion to read, so it must be set before that call.
 */
#include "ui/info/ItemInfoUnit.h"

#include "data/rows/LootRows.h"
#include "data/text/TermExtract.h"
#include "skills/MapActorSkill.h"
#include "skills/potions/Potion.h"
#include "ui/Widgets.h"
#include "ui/icons/ItemIcon.h"
#include "ui/widgets/MoreHint.h"

namespace Velmora {

void ItemInfoUnit::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("BgBtn", BgBtn);
    fields.Required("ItemIcon", ItemIcon);
    fields.Required("SkillNameText", SkillNameText);
    fields.Required("SkillLvText", SkillLvText);
    fields.Required("RedPotionNameText", RedPotionNameText);
    fields.Required("BluePotionNameText", BluePotionNameText);
    fields.Required("SkillTagsText", SkillTagsText);
    fields.Required("DescText", DescText);
    fields.Required("SkillEntryText", SkillEntryText);
    fields.Required("HighlightFrame", HighlightFrame);
    fields.Required("ScrollRect", ScrollRect);
    fields.Required("SkillBanner", SkillBanner);
    fields.Required("RedBanner", RedBanner);
    fields.Required("BlueBanner", BlueBanner);
    fields.Required("MoreHint", MoreHint);
    fields.Required("TermsDetail", TermsDetail);
}

void ItemInfoUnit::OnCreate()
{
    UIContent::OnCreate();
    // One action serves both the button and ClickEvent, so the owner gets the same callback
    // wherever the card is clicked.
    const Action click = [this] { CallIfSet(Action_OnClickUnit, *this); };
    OpManagerExt::AddClickOp(*BgBtn, click);
    OpManager::I().AddClickOp(*ClickEvent, DefaultOpName, click);
}

void ItemInfoUnit::OnPointerEnter(const PointerEvent& /*event*/)
{
    CallIfSet(Action_OnPointerEnter, *this);
}

void ItemInfoUnit::OnPointerClick(const PointerEvent& /*event*/)
{
    // A button on the card's own object hears the same click.
    if (&BgBtn->Owner() != &Owner())
        ClickEvent->Invoke();
}

void ItemInfoUnit::SetSkill(MapActorSkill* skill, bool detail)
{
    Owner().SetActive(skill != nullptr);
    Skill = skill;
    // With no skill the mode becomes Null, which turns a later ShowDetail into a no-op.
    CurMode = skill ? Mode::Skill : Mode::Null;
    if (!skill)
        return;
    ShowParts(true, false, false);
    ItemIcon->SetSkill(skill);
    // Clears what an earlier potion may have left in the description.
    SkillTagsText->SetText("");
    DescText->SetText("");
    ShowDetail(detail);
}

void ItemInfoUnit::SetPotion(Velmora::Potion* potion, bool detail)
{
    Owner().SetActive(potion != nullptr);
    Potion = potion;
    CurMode = potion ? Mode::Potion : Mode::Null;
    if (!potion)
        return;
    const CsvPotion& row = Require(potion->Csv);
    const bool red = row.type == PotionType::Red;
    ShowParts(false, red, row.type == PotionType::Blue);
    ItemIcon->SetPotion(*potion);
    (red ? RedPotionNameText : BluePotionNameText)->SetText(row.name());
    // This overload supplies the text to display; the one in ShowDetail collects the terms into a
    // set.
    DescText->SetText(TermExtract::ExtractTerm(row.DescString()));
    ShowDetail(detail);
}

void ItemInfoUnit::ShowParts(bool skill, bool red, bool blue)
{
    for (SceneObject* part :
         {&SkillNameText->Owner(), &SkillLvText->Owner(), &SkillTagsText->Owner(), SkillBanner.Get()})
        part->SetActive(skill);
    RedPotionNameText->Owner().SetActive(red);
    RedBanner->SetActive(red);
    BluePotionNameText->Owner().SetActive(blue);
    BlueBanner->SetActive(blue);
    // Each change of item starts with the entry text hidden and the scroll position at the top,
    // whatever the previous item left.
    SkillEntryText->Owner().SetActive(false);
    ScrollRect->ScrollToTop();
}

void ItemInfoUnit::ShowDetail(bool detail)
{
    // Can also be called on its own to switch detail on or off, so an empty card must be ruled out
    // before Potion is used.
    if (CurMode == Mode::Null)
        return;
    TermExtract::TermSet terms;
    if (!detail)
        SkillEntryText->Owner().SetActive(false);
    else if (CurMode == Mode::Potion)
        TermExtract::ExtractTerm(Potion->Csv->DescString(), terms);
    // The set is filled only for a potion with detail on. For a skill, or with detail off, it
    // stays empty, which hides the panel and clears its text.
    TermsDetail->Owner().SetActive(!terms.Empty());
    TermsDetail->SetText(TermExtract::CombineTermDesc(terms));
}

void ItemInfoUnit::SetHighlight(bool b)
{
    HighlightFrame->SetActive(b);
    // The icon's animation runs only while the card is highlighted.
    ItemIcon->PlayIdle(b);
}

void ItemInfoUnit::ManualScroll(float v)
{
    UIExt::ManualScrollVertical(*ScrollRect, v);
}

void ItemInfoUnit::SetMoreHintWithR(bool b)
{
    MoreHint->SetWithR(b);
}

} // namespace Velmora

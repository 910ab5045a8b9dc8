/*
 * Shows an achievement's picture or its lock and reports clicks on either. SetAchievement stores
 * the row and starts loading the picture, and RefreshLocked then looks up that row's progress. The
 * highlight is made on first need, whichever of OnCreate and UpdateHighlight comes first.
 */
#include "screens/gallery/AchievementIcon.h"

#include "data/assets/AssetManager.h"
#include "data/rows/MetaRows.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progress/achievements/Achievement.h"
#include "progress/achievements/AchievementManager.h"
#include "shell/OpManagerExt.h"
#include "ui/widgets/Highlightable.h"

namespace Velmora {

void AchievementIcon::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("IconImg", IconImg);
    fields.Required("LockedObj", LockedObj);
    fields.Required("SelectedFrame", SelectedFrame);
    fields.Required("IconBtn", IconBtn);
    fields.Required("LockedIconBtn", LockedIconBtn);
}

void AchievementIcon::OnCreate()
{
    UIContent::OnCreate();
    MakeSureHighlight();
    OpManagerExt::AddClickOp(*IconBtn, Handler(this, &AchievementIcon::OnClickIconBtn));
    // Both buttons share a handler, so a locked achievement can be picked as well.
    OpManagerExt::AddClickOp(*LockedIconBtn, Handler(this, &AchievementIcon::OnClickIconBtn));
}

void AchievementIcon::SetAchievement(const CsvAchievement& row)
{
    // Set before the load starts, as the callback compares against it. If the icon is given
    // another row meanwhile, the late picture of the first is dropped, and the weak reference
    // covers an icon that is gone.
    Csv = &row;
    AssetManager::LoadAchievementIconAsync(row.icon, &Owner(),
                                           [self = Weak<AchievementIcon>(this), &row](Sprite* icon) {
                                               if (self && self->Csv == &row)
                                                   self->IconImg->sprite = icon;
                                           });
}

void AchievementIcon::SetLocked(bool locked)
{
    LockedObj->SetActive(locked);
    IconImg->Owner().SetActive(!locked);
}

void AchievementIcon::RefreshLocked()
{
    // Needs SetAchievement first. An achievement without a record counts as locked, like an
    // unfinished one.
    const Achievement* record = AchievementManager::I().GetAchievement(Require(Csv).id);
    SetLocked(!record || !record->Finished);
}

void AchievementIcon::UpdateHighlight(bool highlight)
{
    MakeSureHighlight();
    Highlightable->UpdateHighlight(highlight);
}

void AchievementIcon::MakeSureHighlight()
{
    if (!Highlightable)
        Highlightable = HighlightableExt::SetHighlightSignObj(*this, *SelectedFrame);
}

void AchievementIcon::OnClickIconBtn()
{
    CallIfSet(Action_OnClickIconBtn, *this);
}

} // namespace Velmora

/*
 * Shows one difficulty as a tile with an icon, a locked look and a selected look. The owner calls
 * SetMap and SetUnlocked separately, and clicks go back to it through Action_OnClickUnitBtn.
 */
#include "screens/newrun/SelDifficultyUnit.h"

#include "data/assets/AssetManager.h"
#include "data/rows/LevelRows.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/OpManagerExt.h"

namespace Velmora {

void SelDifficultyUnit::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("Ani", Ani);
    fields.Required("UnlockedObj", UnlockedObj);
    fields.Required("LockedObj", LockedObj);
    fields.Required("IconImg", IconImg);
    fields.Required("IconBtn", IconBtn);
    fields.Required("LockedIconBtn", LockedIconBtn);
    fields.Required("EndlessSignObj", EndlessSignObj);
    fields.Required("FunSignObj", FunSignObj);
}

void SelDifficultyUnit::OnCreate()
{
    UIContent::OnCreate();
    OpManagerExt::AddClickOp(*IconBtn, Handler(this, &SelDifficultyUnit::OnClickUnitBtn));
    // The locked look has a button of its own with the same handler, so a locked tile reports
    // clicks too.
    OpManagerExt::AddClickOp(*LockedIconBtn, Handler(this, &SelDifficultyUnit::OnClickUnitBtn));
}

void SelDifficultyUnit::OnClickUnitBtn()
{
    CallIfSet(Action_OnClickUnitBtn, *this);
}

void SelDifficultyUnit::SetMap(const Velmora::CsvDifficulty& csv)
{
    // Just the address is kept, so the row has to live as long as the tile may use it.
    CsvDifficulty = &csv;
    DID = csv.tid;
    IconImg->sprite = AssetManager::LoadMapIcon(csv.icon, &Owner());
}

void SelDifficultyUnit::SetUnlocked(bool unlocked)
{
    UnlockedObj->SetActive(unlocked);
    LockedObj->SetActive(!unlocked);
}

void SelDifficultyUnit::SetSelected(bool selected)
{
    // Deselecting a tile that was not selected sets no trigger. Clearing the opposite trigger
    // keeps a quick change from playing both animations.
    if (selected || curSelected) {
        Ani->SetTrigger(selected ? "selected" : "unselected");
        Ani->ResetTrigger(selected ? "unselected" : "selected");
    }
    curSelected = selected;
}

} // namespace Velmora

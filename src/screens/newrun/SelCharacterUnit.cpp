/*
 * Shows one character of the carousel, either as a portrait with animators of its own or as a
 * locked image. SetCharacter loads the assets and ends in SetUnlocked, which builds the portrait
 * if it may be seen. From then on the tile's animator drives the portrait: on entering a state it
 * calls RestartPortrait, which runs or freezes the animators gathered by BuildPortrait.
 */
#include "screens/newrun/SelCharacterUnit.h"

#include "actors/animation/AnimatorStateBehaviour.h"
#include "data/CsvManager.h"
#include "data/assets/AssetManager.h"
#include "data/rows/CharacterRows.h"
#include "engine/animation/Animator.h"
#include "engine/animation/OverrideController.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "progress/saves/GameData.h"
#include "shell/OpManagerExt.h"

namespace Velmora {

namespace {

constexpr float PortraitScale = 0.666f;
constexpr Vector2 PortraitPlace{0, -4};

} // namespace

void SelCharacterUnit::Bind(Fields& fields)
{
    CarouselUnit::Bind(fields);
    fields.Required("Ani", Ani);
    fields.Required("UnlockedObj", UnlockedObj);
    fields.Required("LockedObj", LockedObj);
    fields.Required("UnLockActorImg", UnLockActorImg);
    fields.Required("LockImg", LockImg);
    fields.Required("UnitBtn", UnitBtn);
}

void SelCharacterUnit::OnCreate()
{
    CarouselUnit::OnCreate();
    OpManagerExt::AddClickOp(*UnitBtn, Handler(this, &SelCharacterUnit::OnClickUnitBtn));
    const auto onEnter = [this](const AnimatorStateInfo& state, int) { RestartPortrait(state.IsName("Idle")); };
    AnimatorStateBehaviour::Regist(*Ani, AnimatorStateBehaviour::StateType::OnStateEnter, onEnter, this);
}

void SelCharacterUnit::OnClickUnitBtn()
{
    CallIfSet(Action_OnClickUnitBtn, *this);
}

void SelCharacterUnit::SetCharacter(const Velmora::CsvCharacter& csv, bool unlockOverride)
{
    // The address of the row is kept and BuildPortrait reads it later, so the row has to outlive
    // the tile's use of it.
    CsvCharacter = &csv;
    CID = csv.id;
    CsvActor = CsvManager::I().GetCsvActor(csv.actorid);
    // A character without moves of its own keeps those of the template.
    if (OverrideController* controller = AssetManager::LoadCharacterController(csv.res, &Owner()))
        Ani->SetController(controller);
    // Has to be loaded before SetUnlocked, which hands it to the lock image.
    ActorShowSprite = AssetManager::LoadCharacterSprite(csv.res, &Owner());
    SetUnlocked(unlockOverride || GameData::I().IsCharacterUnlocked(CID));
}

void SelCharacterUnit::SetUnlocked(bool unlocked)
{
    UnlockedObj->SetActive(unlocked);
    LockedObj->SetActive(!unlocked);
    LockImg->sprite = ActorShowSprite;
    if (unlocked)
        BuildPortrait();
}

// May run again for the same tile, so the former portrait is destroyed first and its animators are
// dropped with it. If the prefab is missing, the list stays empty and RestartPortrait has nothing
// to do.
void SelCharacterUnit::BuildPortrait()
{
    if (OrganObj)
        OrganObj->Destroy();
    OrganAnimators.clear();
    OrganObj = AssetManager::LoadActorUIShow(CsvCharacter->res, true, UnLockActorImg);
    if (!OrganObj)
        return Log::Info("miss ActorUIShow prefabs res name = {0}, charactter id = {1}", CsvCharacter->res, CID);

    OrganObj->SetLocalScale(PortraitScale);
    OrganObj->SetLocalPosition(PortraitPlace);
    OrganAnimators = OrganObj->GetAllInChildren<Animator>(true);
    // The portrait starts out frozen until RestartPortrait sets it moving.
    for (const Ref<Animator>& animator : OrganAnimators)
        animator->speed = 0;
    // Keeps the portrait's images from catching clicks that are meant for the tile's button.
    for (const Ref<Image>& image : OrganObj->GetAllInChildren<Image>(true))
        image->raycastTarget = false;
}

void SelCharacterUnit::RestartPortrait(bool moving)
{
    for (const Ref<Animator>& animator : OrganAnimators) {
        animator->Play("idle");
        animator->speed = moving ? 1 : 0;
    }
}

void SelCharacterUnit::SetSelected(bool selected)
{
    // A tile that was not selected gets no "unselected" trigger. Where a trigger is set, the
    // opposite one is cleared, so that one still pending cannot fire afterwards.
    if (selected || curSelected) {
        Ani->SetTrigger(selected ? "selected" : "unselected");
        Ani->ResetTrigger(selected ? "unselected" : "selected");
    }
    curSelected = selected;
}

void SelCharacterUnit::PlayIdle()
{
    Ani->SetTrigger("idle");
    // Sets the portrait moving at once instead of waiting for the animator to report the state.
    RestartPortrait(true);
}

void SelCharacterUnit::SetAniParams(float width, float gap)
{
    // EdgeDistance is calculated from these two: a width of 800 and a gap of 50 make a wrapping
    // tile turn at 450.
    viewWidth = width;
    headGap = gap;
}

// Makes the tile invisible and unclickable on its way to the edge. MoveTo also passes false for a
// direct move, which brings back a tile whose crossing was cut short.
void SelCharacterUnit::OnCrossing(bool crossing)
{
    CanvasGroup& group = Owner().GetOrAdd<CanvasGroup>();
    group.alpha = crossing ? 0 : 1;
    group.interactable = !crossing;
}

} // namespace Velmora

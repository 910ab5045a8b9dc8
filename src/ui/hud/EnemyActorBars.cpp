/*
 * Keeps a pool of hit point bars for elite and boss units. A birth takes the first bar with Hide
 * set, or loads another, and Init ties it to the view and its actor. From then on HP events
 * refresh the fill, while OnAfterFrame moves the bar or releases it. End changes Hide and the
 * active state together, so a released bar is both invisible and ready for the next birth.
 */
#include "ui/hud/EnemyActorBars.h"

#include "actors/Actor.h"
#include "actors/ActorExt.h"
#include "actors/view/ActorObj.h"
#include "data/assets/AssetManager.h"
#include "data/rows/ActorRows.h"
#include "engine/ui/Canvas.h"
#include "ui/Widgets.h"

namespace Velmora {

void EnemyHPBar::Bind(Fields& fields)
{
    UIContent::Bind(fields);
    fields.Required("Bar", Bar);
    fields.Required("FrameBar", FrameBar);
}

void EnemyHPBar::OnCreate()
{
    UIContent::OnCreate();
    EventHub& hub = EventHub::I();
    for (auto* event : {&hub.OnActorLoseHP, &hub.OnActorAddHP, &hub.OnActorAddMaxHP}) {
        event->Add(this, [this](Velmora::Actor& actor, int) {
            if (&actor == Actor.Get())
                RefreshHP();
        });
    }
}

void EnemyHPBar::Init(Velmora::ActorObj& actorObj)
{
    ActorObj = &actorObj;
    Actor = actorObj.Actor.Get();
    switch (Require(Actor->Csv).size) {
    case ActorSize::Big: FrameBar->SetSize({60, 6}); break;
    case ActorSize::Medium: FrameBar->SetSize({50, 6}); break;
    case ActorSize::Small: FrameBar->SetSize({40, 6}); break;
    default: break;
    }
    RefreshHP();
    Follow();
    // Showing comes last, so the bar appears only once its size, fill and position belong to the
    // new enemy.
    End(false);
}

void EnemyHPBar::RefreshHP()
{
    Bar->fillAmount = Clamp01(Actor->GetHPScale());
}

void EnemyHPBar::End(bool end)
{
    Hide = end;
    Owner().SetActive(!end);
}

void EnemyHPBar::OnAfterFrame()
{
    const Velmora::ActorObj* view = ActorObj.Get();
    // A living view is not enough, because it may have been handed to another actor. Without the
    // last comparison the bar would float above the newcomer and still show the hit points of the
    // old one.
    if (view && view->active && view->Actor && view->Actor.Get() == Actor.Get())
        Follow();
    else
        End(true);
}

void EnemyHPBar::Follow()
{
    // The canvas would otherwise catch up with the camera afterwards, and carry the bar along.
    if (Canvas* canvas = Bar->FindCanvas())
        canvas->RootCanvas().FollowCamera();
    Owner().SetPosition(ActorObj->ActorEffectUpTrans->Position());
}

void EnemyActorBars::OnCreate()
{
    EventHub::I().OnAfterActorBorn += Handler(this, &EnemyActorBars::OnAfterActorBorn);
    EventHub::I().OnBattleEndLogic += Handler(this, &EnemyActorBars::OnBattleEndLogic);
}

void EnemyActorBars::OnAfterActorBorn(ActorObj& view)
{
    const CsvActor* row = view.Actor ? view.Actor->Csv : nullptr;
    if (!row || row->type != ActorType::Unit || !ActorExt::IsEliteOrBoss(*row))
        return;
    for (const Ref<EnemyHPBar>& bar : HPS)
        if (bar->Hide)
            return bar->Init(view);
    HPS.emplace_back(&Require(AssetManager::LoadUIPrefabs<EnemyHPBar>("EnemyHPBar", true, &Owner())))->Init(view);
}

void EnemyActorBars::OnBattleEndLogic()
{
    for (const Ref<EnemyHPBar>& bar : HPS)
        bar->End(true);
}

} // namespace Velmora

/*
 * Gives training dummies the chosen health, brings dead ones back after the chosen delay, and
 * swaps them all on a refresh. WaitActorTaskDic links the two ways back: a death adds an entry,
 * and whichever comes first, the timer or the refresh, takes it out and revives the dummy.
 */
#include "battlefield/scene/TrainingDummies.h"

#include "actors/Actor.h"
#include "actors/ActorManager.h"
#include "actors/view/ActorObj.h"
#include "base/ScopeExit.h"
#include "battlefield/MapScene.h"
#include "data/rows/ActorRows.h"
#include "screens/training/UITrainingSetting.h"
#include "skills/timing/SkillTimeEX.h"

namespace Velmora {

TrainingDummies::TrainingDummies(MapScene& scene) : m_scene(scene) {}

void TrainingDummies::OnCreatActorWithMaxHP(const CsvActor* csv, int& maxHP, bool& changeRes)
{
    if (!m_scene->IsTrainMode() || Require(csv).tid != DummyID)
        return;
    maxHP = UITrainingSetting::TrainHPOptionDic.At(UITrainingSetting::HPOption());
    changeRes = true;
}

void TrainingDummies::AfterActorDied(Actor& actor)
{
    // OnRefresh keeps removals made by RefreshAllPuppet from queueing a respawn, and the Contains
    // test keeps a repeated death from starting a second timer.
    if (!m_scene->IsTrainMode() || actor.TID != DummyID || OnRefresh || WaitActorTaskDic.Contains(actor))
        return;
    std::string task;
    if (const TrainFrequencyOption option = UITrainingSetting::FrequencyOption();
        option != TrainFrequencyOption::Never) {
        const auto seconds = static_cast<float>(UITrainingSetting::TrainFrequencyOptionDic.At(option));
        task = SkillTimeEX::AddTimeTask(*m_scene, seconds, [self = Weak(this), dead = Ref(actor)](bool ranOut) {
            if (ranOut && self && self->WaitActorTaskDic.Remove(dead))
                MapScene::RebornNew(*dead);
        });
    }
    // Added even when there is no timer, so that a refresh still finds the dummy.
    WaitActorTaskDic.Add(actor, std::move(task));
}

void TrainingDummies::RefreshAllPuppet()
{
    if (!m_scene->IsTrainMode())
        return;
    OnRefresh = true;
    const ScopeExit done([this] { OnRefresh = false; });

    // Collected first and revived at the end, so that the loops below don't meet the new dummies.
    std::vector<Ref<Actor>> dummies;
    for (const Ref<Actor>& actor : m_scene->ActorDic.Keys()) {
        if (actor->TID == DummyID) {
            dummies.push_back(actor);
            ActorManager::I().RemoveActor(*actor, "noani");
        }
    }
    // The snapshot keeps the loop valid if releasing a view changes BorningActors.
    for (const Ref<ActorObj>& view : SnapshotOf(m_scene->BorningActors)) {
        if (view->Actor->TID == DummyID) {
            dummies.push_back(view->Actor);
            view->ReleaseActorObj();
        }
    }
    for (const Ref<Actor>& dead : StopWaiting())
        dummies.push_back(dead);
    for (const Ref<Actor>& dummy : dummies)
        MapScene::RebornNew(*dummy);
}

std::vector<Ref<Actor>> TrainingDummies::StopWaiting()
{
    // Emptied before the timers go, so a callback that runs meanwhile finds no entry to revive.
    const auto waiting = std::exchange(WaitActorTaskDic, {});
    for (const auto& [actor, task] : waiting)
        if (!task.empty())
            SkillTimeEX::RemovetimeTask(*m_scene, task);
    return waiting.Keys();
}

} // namespace Velmora

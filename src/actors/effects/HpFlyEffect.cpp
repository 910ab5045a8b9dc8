/*
 * Shows a damage number on a pooled object and gives it back when its animation leaves a state or
 * battle effects are cleared. OnGet wakes the object, SetValue fills it in and End releases it.
 * The event handlers stay attached while the object lies in the pool, so they check `actived`
 * first.
 */
#include "actors/effects/HpFlyEffect.h"

#include "actors/animation/AnimatorStateBehaviour.h"
#include "battlefield/MapScene.h"
#include "data/assets/AssetManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/text/WorldText.h"
#include "shell/EventHub.h"

namespace Velmora {

PoolItem<HpFlyEffect> HpFlyEffectObjectPool::CreateNewOne()
{
    return Require(AssetManager::LoadHPFlyEffectPrefabs(true, MapScene::NotDestoryTran())).Get<HpFlyEffect>();
}

void HpFlyEffect::Bind(Fields& fields)
{
    fields.Required("Label", Label);
    fields.Required("CritObj", CritObj);
    fields.Optional("normalColor", normalColor);
    fields.Optional("critColor", critColor);
    fields.Optional("normalSize", normalSize);
    fields.Optional("critSize", critSize);
}

void HpFlyEffect::OnCreate()
{
    m_animator = Owner().GetInChildren<Animator>();
    // The state is not examined, so the first exit that is reported ends the number.
    AnimatorStateBehaviour::Regist(*m_animator, AnimatorStateBehaviour::StateType::OnStateExit,
                                   [this](const AnimatorStateInfo&, int) { End(); });
    EventHub::I().OnGameFreeze += Handler(this, &HpFlyEffect::OnGameFreeze);
    EventHub::I().OnClearBattleEffect += Handler(this, &HpFlyEffect::End);
}

void HpFlyEffect::SetValue(int32_t hp, bool crit)
{
    Label->text = std::to_string(hp);
    Label->color = crit ? critColor : normalColor;
    Label->size = crit ? critSize : normalSize;
    CritObj->SetActive(crit);
}

void HpFlyEffect::OnInitialCreate()
{
    Owner().SetActive(false);
}

void HpFlyEffect::OnGet()
{
    Owner().SetActive(true);
    actived = true;
    // A number released during a freeze still has speed 0, and OnGameFreeze skips pooled ones, so
    // without this the next use could stand still.
    m_animator->speed = 1;
}

void HpFlyEffect::OnRelease()
{
    Owner().SetActive(false);
    actived = false;
}

void HpFlyEffect::OnGameFreeze(bool freeze)
{
    if (actived)
        m_animator->speed = freeze ? 0 : 1;
}

void HpFlyEffect::End()
{
    // OnRelease clears the flag, so a state exit that follows a clearing does not release the
    // number twice.
    if (actived)
        ObjectPool<HpFlyEffect>::I().Release(*this);
}

} // namespace Velmora

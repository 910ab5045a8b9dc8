#pragma once

#include "engine/render/particles/ParticleSystem.h"
#include "shell/Updates.h"
#include "ui/UIMain.h"

#include <optional>

namespace Velmora {

class BladderCounterGroup;
class PlayerBuffsDisplay;
class PlayerExpDisplay;
class PlayerHPDisplay;

// The combat HUD: the only screen under which game time runs. In the training room it hides what belongs to a level
// and offers the training controls in place of the pause button.
class UICombatStage : public UIMain, public IUpdate {
public:
    // At the start of every battle.
    void ShowUI();

    void OnUpdate(float deltaTime) override;
    void Bind(Fields& fields) override;
    void OnCreate() override;

private:
    void ListenToBattle();
    void ShowCounts();
    void ShowButtons();
    void ShowTimeLeft();
    void ShowHurtAni();
    void OnGameFreeze(bool freeze);
    void OnFreezeAllEnemy();
    void OnInputEscape();
    void OnInputTab();
    void OnInputTrainSetting();

    Ref<PlayerExpDisplay> PlayerExpBar;
    Ref<Velmora::PlayerHPDisplay> PlayerHPDisplay;
    Ref<Velmora::PlayerBuffsDisplay> PlayerBuffsDisplay;
    Ref<Text> TimeText;
    // The whole seconds that TimeText shows, so that the clock is written only when it turns.
    std::optional<int64_t> m_shownSeconds;
    Ref<Animator> BossWarningAni;
    Ref<Animator> HurtAni;
    Ref<Text> LevelCountText;
    Ref<Text> CellNumText;
    Ref<Text> StoredCellNumText;
    Ref<Text> LootedNodeCountText;
    Ref<SceneObject> LevelObj;
    Ref<SceneObject> CellObj;
    Ref<SceneObject> StoredCellObj;
    Ref<SceneObject> ExpObj;
    Ref<SceneObject> TimeObj;
    Ref<Velmora::GeneralBottomBtns> GeneralBottomBtns;
    Ref<SceneObject> FPSMonitor;
    Ref<Velmora::BladderCounterGroup> BladderCounterGroup;
    Ref<ParticleSystem> m_freezeParticles;
    bool OnTrainMode = false;
};

} // namespace Velmora

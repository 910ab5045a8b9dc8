/*
 * Drives the combat HUD from battle events, a regular update, and hotkeys or bottom buttons.
 * OnCreate does the wiring: it subscribes to the EventHub, registers the keys and the update, and
 * arranges for the hurt and boss warning effects to hide themselves when they end. ShowUI then
 * resets the display for each battle. Counters are reread from the current Player when an event
 * reports a change, while the clock is worked out from LevelManager on update. Training mode hides
 * the level's readouts and changes what the buttons and keys do.
 */
#include "ui/hud/UICombatStage.h"

#include "actors/animation/AnimatorStateBehaviour.h"
#include "battlefield/LevelManager.h"
#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "data/rows/LevelRows.h"
#include "progress/Player.h"
#include "screens/options/UIPause.h"
#include "screens/training/UITrainingSetting.h"
#include "screens/tutorial/UITutorial.h"
#include "ui/Widgets.h"
#include "ui/audio/SoundManager.h"
#include "ui/hud/BladderCounterIcon.h"
#include "ui/hud/PlayerBuffsDisplay.h"
#include "ui/hud/PlayerExpDisplay.h"
#include "ui/hud/PlayerHPDisplay.h"
#include "ui/widgets/GeneralBottomBtns.h"
#include "workshop/editor/UISkillWorkshop.h"

namespace Velmora {

namespace {

constexpr int FirstBattleTutorial = 1;

// Plays an effect from its start, whether it is hidden or still running.
void Replay(Animator& effect)
{
    // Activating an object that is already active changes nothing, so a running effect is
    // restarted by its trigger and a hidden one by activation.
    if (effect.Owner().IsActive())
        effect.SetTrigger("show");
    else
        effect.Owner().SetActive(true);
}

// Works with Replay: once the owner is hidden here, the next Replay takes the activation branch.
// The callback holds a reference to the effect and the bare lastState pointer, so both must
// outlive the registration; the callers pass string literals.
void HideAfter(Animator& effect, const char* lastState)
{
    AnimatorStateBehaviour::Regist(effect, AnimatorStateBehaviour::StateType::OnStateExit,
                                   [&effect, lastState](const AnimatorStateInfo& state, int) {
                                       // Leaving a state with another name is ignored, so the
                                       // effect can move between states without vanishing early.
                                       if (state.IsName(lastState))
                                           effect.Owner().SetActive(false);
                                   });
}

} // namespace

// The keys are plain strings, so renaming a member does not rename its key; "FreezeParticles"
// already differs from its member.
void UICombatStage::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("PlayerExpBar", PlayerExpBar);
    fields.Required("PlayerHPDisplay", PlayerHPDisplay);
    fields.Required("PlayerBuffsDisplay", PlayerBuffsDisplay);
    fields.Required("TimeText", TimeText);
    fields.Required("BossWarningAni", BossWarningAni);
    fields.Required("HurtAni", HurtAni);
    fields.Required("LevelCountText", LevelCountText);
    fields.Required("CellNumText", CellNumText);
    fields.Required("StoredCellNumText", StoredCellNumText);
    fields.Required("LootedNodeCountText", LootedNodeCountText);
    fields.Required("LevelObj", LevelObj);
    fields.Required("CellObj", CellObj);
    fields.Required("StoredCellObj", StoredCellObj);
    fields.Required("ExpObj", ExpObj);
    fields.Required("TimeObj", TimeObj);
    fields.Required("GeneralBottomBtns", GeneralBottomBtns);
    fields.Required("FPSMonitor", FPSMonitor);
    fields.Required("BladderCounterGroup", BladderCounterGroup);
    fields.Required("FreezeParticles", m_freezeParticles);
}

void UICombatStage::OnCreate()
{
    UIMain::OnCreate();
    ListenToBattle();
    AddHotkeyButtonOp(HotkeyDefine::Escape, [this] { OnInputEscape(); });
    AddHotkeyButtonOp(HotkeyDefine::Inventory, [this] { OnInputTab(); });
    AddHotkeyButtonOp(HotkeyDefine::TrainOpenSetting, [this] { OnInputTrainSetting(); });
    UIExt::RegUpdate(*this, true);
    // The animators are dereferenced here, so Bind must have filled the fields before OnCreate
    // runs.
    HideAfter(*HurtAni, "HurtHint");
    HideAfter(*BossWarningAni, "idle");
    FPSMonitor->SetActive(false);
}

void UICombatStage::ListenToBattle()
{
    EventHub& hub = EventHub::I();
    hub.OnClearBattleEffect += Handler(this, &UICombatStage::CloseUI);
    hub.OnBossFormation.Add(this, [this] { Replay(*BossWarningAni); });
    // The event names the actor that lost health, so its address is compared with the current
    // player's; harm to others does not flash the hint.
    hub.OnActorLoseHP.Add(this, [this](Actor& actor, int) {
        if (&actor == Player::GetPlayer())
            ShowHurtAni();
    });
    hub.OnPlayerLoseShell.Add(this, [this](int) { ShowHurtAni(); });
    hub.OnGameFreeze += Handler(this, &UICombatStage::OnGameFreeze);
    hub.OnPlayerCellNumUpdated += Handler(this, &UICombatStage::ShowCounts);
    // The node is dropped because ShowCounts rereads all four numbers from the player anyway.
    hub.OnLootNewSkillNode.Add(this, [this](SkillNode&) { ShowCounts(); });
    hub.OnPlayerStoredCellNumUpdated += Handler(this, &UICombatStage::ShowCounts);
    hub.OnFreezeAllEnemy.Add(this, [this](Actor*, SkillNode*) { OnFreezeAllEnemy(); });
}

void UICombatStage::ShowUI()
{
    PlayerExpBar->ShowData();
    PlayerHPDisplay->SyncPlayerCurrentHP();
    PlayerBuffsDisplay->ShowData();
    // Effects left from an earlier battle are switched off, so the next Replay or OnFreezeAllEnemy
    // starts them through activation.
    BossWarningAni->Owner().SetActive(false);
    HurtAni->Owner().SetActive(false);
    m_freezeParticles->Owner().SetActive(false);
    ShowCounts();
    // A tutorial freezes time before the first update, and must not lie over the last battle's clock.
    ShowTimeLeft();

    SoundManager::I().PlayBattleBgm();
    // OnInputEscape lowers the music for the pause screen; a new battle must not begin with it
    // still low.
    SoundManager::I().SetBgmVolumeRecover();
    UITutorial::AutoShowUI(FirstBattleTutorial);

    // Must be set before ShowButtons, which picks its buttons by this copy. ShowTimeLeft asks
    // LevelManager directly and so can run earlier.
    OnTrainMode = LevelManager::I().OnTrainMode;
    for (SceneObject* group : {LevelObj.Get(), CellObj.Get(), StoredCellObj.Get(), ExpObj.Get(), TimeObj.Get(),
                               &LevelCountText->Owner(), &TimeText->Owner()})
        group->SetActive(!OnTrainMode);
    if (Owner().IsActiveInHierarchy())
        ShowButtons();
    BladderCounterGroup->Show();
}

void UICombatStage::ShowCounts()
{
    // Without a player the texts keep their last values.
    const Player* player = Player::GetPlayer();
    if (!player)
        return;
    CellNumText->SetText(std::to_string(player->Cell));
    StoredCellNumText->SetText(std::to_string(player->StoredCell));
    LevelCountText->SetText(std::to_string(player->CurLevelCount));
    LootedNodeCountText->SetText(std::to_string(player->LevelLooted.size()));
}

void UICombatStage::ShowButtons()
{
    if (OnTrainMode) {
        GeneralBottomBtns->Show({{BottomBtnType::Return, [this] { OnInputEscape(); }},
                                 {BottomBtnType::SkillNode, [this] { OnInputTab(); }},
                                 {BottomBtnType::TrainSetting, [this] { OnInputTrainSetting(); }}});
    } else {
        GeneralBottomBtns->Show({{BottomBtnType::Pause, [this] { OnInputEscape(); }}});
    }
}

void UICombatStage::OnUpdate(float /*deltaTime*/)
{
    if (Owner().IsActiveInHierarchy())
        ShowTimeLeft();
}

void UICombatStage::ShowTimeLeft()
{
    const LevelManager& level = LevelManager::I();
    const Player* player = Player::GetPlayer();
    // Training has no countdown, and without a player or a level row there is no duration to count
    // from.
    if (level.OnTrainMode || !player || !player->CurCsvLevel)
        return;
    // The duration is in milliseconds and Elapsed in seconds: 90000 with 12.3456 elapsed gives
    // 90000 - 12346 = 77654, which counts as second 77. The text is rewritten only if 77 was not
    // the last second shown; the empty optional differs from every number, so the first call
    // writes.
    const int64_t left = player->CurCsvLevel->duration - std::llround(static_cast<double>(level.Elapsed) * 1000);
    // The clock shows whole seconds only.
    if (std::exchange(m_shownSeconds, left / 1000) != left / 1000)
        TimeText->SetText(UIExt::FormatMinutes(left));
}

void UICombatStage::ShowHurtAni()
{
    Replay(*HurtAni);
}

void UICombatStage::OnGameFreeze(bool freeze)
{
    // Speed 0 holds an effect at its current frame, so it neither ends nor hides itself until the
    // game resumes.
    BossWarningAni->speed = freeze ? 0 : 1;
    HurtAni->speed = freeze ? 0 : 1;
    if (freeze)
        m_freezeParticles->Pause();
    else if (!m_freezeParticles->IsStopped())
        m_freezeParticles->Play();
}

void UICombatStage::OnFreezeAllEnemy()
{
    if (m_freezeParticles->Owner().IsActive())
        m_freezeParticles->Play();
    else
        m_freezeParticles->Owner().SetActive(true);
}

void UICombatStage::OnInputEscape()
{
    // There may be no current map scene, in which case the pause screen opens. In training, escape
    // ends the battle at once instead.
    if (const MapScene* scene = MapSceneManager::CurMapScene.Get(); scene && scene->IsTrainMode())
        return EventHub::I().NotifyBattleEndWithOutLevel();
    Require(UIManager::I().ShowUIContent<UIPause>("UIPause")).ShowUI(true);
    SoundManager::I().SetBgmVolumeLow();
}

void UICombatStage::OnInputTab()
{
    // The hotkey is registered in both modes, so the mode is checked here; outside training the
    // key does nothing.
    if (LevelManager::I().OnTrainMode)
        Require(UIManager::I().ShowUIContent<UISkillWorkshop>("UISkillWorkshop")).ShowUI();
}

void UICombatStage::OnInputTrainSetting()
{
    if (LevelManager::I().OnTrainMode)
        Require(UIManager::I().ShowUIContent<UITrainingSetting>("UITrainingSetting")).ShowUI();
}

} // namespace Velmora

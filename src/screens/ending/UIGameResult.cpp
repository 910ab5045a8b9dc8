/*
 * Presents the outcome of a battle and leads on to the summary. ShowWin sets up the view and locks
 * input; ShowHintObj, called after a delay or from outside, unlocks it. The first press after that
 * closes the screen and opens UISummary.
 */
#include "screens/ending/UIGameResult.h"

#include "engine/ui/Button.h"
#include "screens/common/EffectLayers.h"
#include "screens/common/OpenScreen.h"
#include "screens/ending/UISummary.h"
#include "shell/OpManagerExt.h"
#include "ui/audio/AutoAudioPlayer.h"
#include "ui/audio/SoundManager.h"

namespace Velmora {

namespace {

// Also the time for which input stays locked when the hint comes by itself.
constexpr float HintDelaySeconds = 3;

} // namespace

void UIGameResult::Bind(Fields& fields)
{
    UIMain::Bind(fields);
    fields.Required("PSR", PSR);
    fields.Required("UponParticle", UponParticle);
    fields.Required("WinTitleObj", WinTitleObj);
    fields.Required("LoseTitleObj", LoseTitleObj);
    fields.Required("WinTopLightObj", WinTopLightObj);
    fields.Required("LoseTopLightObj", LoseTopLightObj);
    fields.Required("HintObj", HintObj);
    fields.Required("WinObj", WinObj);
    fields.Required("LoseObj", LoseObj);
    fields.Required("BgBtn", BgBtn);
    fields.Required("WinPlayer", WinPlayer);
    fields.Required("LosePlayer", LosePlayer);
}

void UIGameResult::OnCreate()
{
    UIMain::OnCreate();
    // A click on the background and any key share one handler, which copes with both arriving for
    // the same press.
    OpManagerExt::AddClickOp(*BgBtn, Handler(this, &UIGameResult::OnAnykeyButtonInput));
    AddAnykeyButtonOp([this] { OnAnykeyButtonInput(); });
}

void UIGameResult::OnFrame()
{
    LayerEffect(*this, *PSR, *UponParticle);
}

void UIGameResult::ShowWin(bool win, bool autoShowHintObj)
{
    SoundManager::I().StopBattleBgm();
    WinObj->SetActive(win);
    LoseObj->SetActive(!win);
    // Brings back what OnAnykeyButtonInput hid when the screen was last left. WinObj and LoseObj,
    // not this call, tell victory from defeat.
    ShowTitles(true);
    (win ? WinPlayer : LosePlayer)->Play();
    // Locked again on each showing, until ShowHintObj.
    inputValid = false;
    HintObj->SetActive(false);
    if (autoShowHintObj)
        StartRoutine(ShowHintLater());
}

Routine UIGameResult::ShowHintLater()
{
    co_await WaitSeconds(HintDelaySeconds);
    ShowHintObj();
}

void UIGameResult::ShowHintObj()
{
    // Input and hint are enabled together, so the player is never invited to press a key that does
    // nothing.
    inputValid = true;
    HintObj->SetActive(true);
}

void UIGameResult::ShowTitles(bool shown)
{
    for (SceneObject* part : {WinTitleObj.Get(), LoseTitleObj.Get(), WinTopLightObj.Get(), LoseTopLightObj.Get()})
        part->SetActive(shown);
}

void UIGameResult::OnAnykeyButtonInput()
{
    // Reads and clears the flag in one step: presses before the hint are dropped, and a second one
    // after it can't open the summary twice.
    if (!std::exchange(inputValid, false))
        return;
    ShowTitles(false);
    HintObj->SetActive(false);
    CloseUI();
    OpenScreen<UISummary>("UISummary").ShowUI();
}

void UIGameResult::CloseUI()
{
    UIMain::CloseUI();
    // Both are stopped, so closing needn't know which result was shown.
    WinPlayer->Stop();
    LosePlayer->Stop();
}

} // namespace Velmora

#pragma once

#include "ui/UIMain.h"

namespace Engine {
class Button;
class Canvas;
class ParticleSystem;
} // namespace Engine

namespace Velmora {

class AutoAudioPlayer;

// Victory or defeat. It ignores input until its hint shows, so that a tap meant for the battle cannot skip it.
class UIGameResult final : public UIMain {
public:
    // Without `autoShowHintObj` the hint waits for ShowHintObj.
    void ShowWin(bool win, bool autoShowHintObj);
    void ShowHintObj();
    void OnAnykeyButtonInput();
    void CloseUI() override;

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    void ShowTitles(bool shown);
    Routine ShowHintLater();

    // From the template.
    Ref<ParticleSystem> PSR;
    Ref<Canvas> UponParticle;
    Ref<SceneObject> WinTitleObj;
    Ref<SceneObject> LoseTitleObj;
    Ref<SceneObject> WinTopLightObj;
    Ref<SceneObject> LoseTopLightObj;
    Ref<SceneObject> HintObj;
    Ref<SceneObject> WinObj;
    Ref<SceneObject> LoseObj;
    Ref<Button> BgBtn;
    Ref<AutoAudioPlayer> WinPlayer;
    Ref<AutoAudioPlayer> LosePlayer;

    bool inputValid = false;
};

} // namespace Velmora

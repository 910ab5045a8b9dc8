#pragma once

#include "shell/Prelude.h"

namespace Velmora {

// Where the engine enters the game; the start scene holds one. It builds the core, shows the logo while assets
// preload, opens the login screen, and from then on passes the engine's loop to GameDriver.
class GameEntry final : public Behaviour {
public:
    // The logo and the loading screen together take at least this many seconds.
    static constexpr float StartWaitSeconds = 8.0f;
    // How long quitting waits for the last save to be uploaded.
    static constexpr double QuitWaitSeconds = 5.0;

    Ref<SceneObject> GeneralCanvasTrans;
    Ref<SceneObject> TipCanvasTrans;

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnFixedStep() override;
    void OnFocus(bool focus) override;
    void OnQuit() override;

private:
    // Returns how many assets will report.
    int StartPreload();
    Routine WaitLoadEnd(int expected);

    // Assets that have reported, whether or not they could be loaded.
    int m_Loaded = 0;
};

} // namespace Velmora

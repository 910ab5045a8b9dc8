#pragma once

#include "app/Boot.h"
#include "data/CsvManager.h"
#include "data/assets/AssetInfo.h"
#include "engine/Loop.h"
#include "engine/scene/Scene.h"
#include "progress/Player.h"
#include "shell/AnimationStateEventHub.h"
#include "shell/GameDriver.h"
#include "shell/Prelude.h"

#include <gtest/gtest.h>

namespace Velmora {

// The game's content and tables with a running driver, but no managers and no screens. Tests change rows, so each
// has tables of its own; the game is shut down after it.
class Stage : public testing::Test {
protected:
    static constexpr float Frame = 0.02f;

    Stage()
    {
        OpenContent();
        m_tables->OnAdded();
        m_tables->Init();
        AnimationStateEventHub::I().Init();
        SceneObject::Create("Driver")->Add<Driver>();
    }

    ~Stage() override { Shutdown(); }

    // The scene goes before the members of the fixtures, such as pools, whose items its objects hold.
    void TearDown() override
    {
        GameDriver::I().SetTimeFreeze(false);
        // No run was started, so there is none to end.
        Player::Forget();
        Scene::I().Reset();
        Object::DrainReleaseQueue();
    }

    static void Play(float seconds)
    {
        for (int frames = RoundToInt(seconds / Frame); frames > 0; --frames)
            Loop::RunFrame(Frame);
    }

private:
    // They outlast the game, which ends before them.
    std::unique_ptr<AssetInfo::Pool> m_assetInfos = MakePool<AssetInfo::Pool>();
    Ref<CsvManager> m_tables = Make<CsvManager>();

    class Driver final : public Behaviour {
    public:
        void OnFixedStep() override { GameDriver::I().RunFixedStep(); }
        void OnFrame() override { GameDriver::I().RunFrame(Time::Delta()); }
    };
};

} // namespace Velmora

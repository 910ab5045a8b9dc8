#pragma once

#include "app/Boot.h"
#include "data/CsvManager.h"
#include "data/assets/AssetInfo.h"
#include "engine/Loop.h"
#include "engine/scene/Scene.h"
#include "shell/AnimationStateEventHub.h"
#include "shell/GameDriver.h"
#include "shell/Prelude.h"

#include <gtest/gtest.h>

namespace Velmora {

// The game's content and tables with a running driver, but no managers and no screens. They last for the suite; what a
// test puts in the scene goes when it ends.
class Stage : public testing::Test {
protected:
    static constexpr float Frame = 0.02f;

    static void SetUpTestSuite()
    {
        OpenContent();
        s_assetInfos = MakePool<AssetInfo::Pool>();
        s_tables = Make<CsvManager>();
        s_tables->OnAdded();
        s_tables->Init();
        AnimationStateEventHub::I().Init();
    }

    static void TearDownTestSuite()
    {
        Shutdown();
        s_tables.Reset();
        s_assetInfos.reset();
    }

    Stage() { SceneObject::Create("Driver")->Add<Driver>(); }

    // Before the fixture's members go, as pools whose items are in the scene may be among them.
    void TearDown() override
    {
        GameDriver::I().SetTimeFreeze(false);
        Scene::I().Clear();
    }

    static void Play(float seconds)
    {
        for (int frames = RoundToInt(seconds / Frame); frames > 0; --frames)
            Loop::RunFrame(Frame);
    }

private:
    static inline std::unique_ptr<AssetInfo::Pool> s_assetInfos;
    static inline Ref<CsvManager> s_tables;

    class Driver final : public Behaviour {
    public:
        void OnFixedStep() override { GameDriver::I().RunFixedStep(); }
        void OnFrame() override { GameDriver::I().RunFrame(Time::Delta()); }
    };
};

} // namespace Velmora

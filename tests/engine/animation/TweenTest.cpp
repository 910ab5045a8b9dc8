#include "engine/animation/Tween.h"

#include "engine/animation/Curve.h"
#include "engine/scene/Behaviour.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Tween, CompletesOnceUnlessKilledOrOrphaned)
{
    const Ref<SceneObject> owner = SceneObject::Create("owner");
    const Ref<SceneObject> doomed = SceneObject::Create("doomed");
    std::array<float, 3> values{};
    std::array<int, 3> completions{};
    std::array<Ref<Tween>, 3> tweens;
    for (size_t i = 0; i < tweens.size(); ++i) {
        tweens[i] = Tween::Start(i == 2 ? *doomed : *owner, 2, 4, 1, Ease::Linear, [&, i](float v) { values[i] = v; });
        tweens[i]->OnComplete([&, i] { ++completions[i]; });
    }

    Tween::UpdateAll(0.5f);
    tweens[1]->Kill();
    doomed->DestroyNow();
    Tween::UpdateAll(0.75f);
    Tween::UpdateAll(0.75f);
    EXPECT_EQ(values, (std::array{4.0f, 3.0f, 3.0f}));
    EXPECT_EQ(completions, (std::array{1, 0, 0}));
    owner->DestroyNow();
}

TEST(Curve, ASmoothCurveMeetsItsKeysAndNeverOvershoots)
{
    const Curve curve({{0, 0}, {0.1f, 0.9f}, {0.7f, 1}, {1, 0}}, false);
    EXPECT_FLOAT_EQ(curve.At(0.1f), 0.9f);
    for (int i = 0; i <= 100; ++i) {
        const float value = curve.At(static_cast<float>(i) / 100);
        EXPECT_TRUE(value >= 0 && value <= 1) << i;
    }
}

} // namespace
} // namespace Engine

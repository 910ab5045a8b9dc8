/*
 * Checks when tweens stop and complete, and that curves pass through their keys without
 * overshooting and compare by exact bits. Tweens are advanced together by Tween::UpdateAll, while
 * a Curve is only sampled with At.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/Curve.h"
#include "engine/scene/Behaviour.h"

#include <gtest/gtest.h>

#include <bit>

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
        // The third tween belongs to doomed, to be orphaned later. The index is captured by value,
        // since i changes while the callbacks live on.
        tweens[i] = Tween::Start(i == 2 ? *doomed : *owner, 2, 4, 1, Ease::Linear, [&, i](float v) { values[i] = v; });
        tweens[i]->OnComplete([&, i] { ++completions[i]; });
    }

    Tween::UpdateAll(0.5f);
    tweens[1]->Kill();
    doomed->DestroyNow();
    // All three stood at 3 after half of their second. Only the first goes on to 4; the extra
    // update after its end must not complete it again.
    Tween::UpdateAll(0.75f);
    Tween::UpdateAll(0.75f);
    EXPECT_EQ(values, (std::array{4.0f, 3.0f, 3.0f}));
    EXPECT_EQ(completions, (std::array{1, 0, 0}));
    owner->DestroyNow();
}

TEST(Curve, ASmoothCurveMeetsItsKeysAndNeverOvershoots)
{
    // A steep rise followed by a nearly flat one: a plain smooth curve through these keys could
    // swing above 1.
    const Curve curve({{0, 0}, {0.1f, 0.9f}, {0.7f, 1}, {1, 0}}, false);
    EXPECT_FLOAT_EQ(curve.At(0.1f), 0.9f);
    for (int i = 0; i <= 100; ++i) {
        const float value = curve.At(static_cast<float>(i) / 100);
        EXPECT_TRUE(value >= 0 && value <= 1) << i;
    }
}

TEST(Curve, ALevelCurveHoldsItsValueBitForBit)
{
    // Compared as bits because == takes 0 and -0 for equal and would miss small rounding only by
    // chance of the value.
    const auto bits = [](float value) { return std::bit_cast<uint32_t>(value); };
    // The times reach before the first key and after the last, where the end values must hold too.
    const std::vector<float> times{-1, 0, 0.2f, 0.5f, 0.99f, 1, 3};
    for (const float level : {1.25f, 0.0f}) {
        for (const Curve& curve :
             {Curve({{0.4f, level}}, false), Curve({{0, level}, {0.5f, level, Ease::OutBack}}, true),
              Curve({{0, level}, {0.3f, level}, {1, level}}, false)}) {
            for (const float time : times) {
                EXPECT_EQ(bits(curve.At(time)), bits(level)) << level << " at " << time;
            }
        }
    }
    // Between two keys of -0 the curve comes out as +0, and only outside them as -0.
    const Curve negativeZero({{0.2f, -0.0f}, {0.8f, -0.0f}}, false);
    EXPECT_EQ(bits(negativeZero.At(0.5f)), bits(0.0f));
    EXPECT_EQ(bits(negativeZero.At(0.9f)), bits(-0.0f));
}

TEST(Curve, IsTheSameAsAnotherOnlyWithTheSameKeysBitForBit)
{
    const Curve curve({{0, 1}, {0.5f, 1.2f}, {1, 1}}, true);
    EXPECT_TRUE(curve.IsSameAs(Curve({{0, 1}, {0.5f, 1.2f}, {1, 1}}, true)));
    // Each differs in one thing: an ease, the number of keys, the time of a key.
    for (const Curve& other : {Curve({{0, 1}, {0.5f, 1.2f, Ease::InQuad}, {1, 1}}, true),
                               Curve({{0, 1}, {0.5f, 1.2f}}, true), Curve({{0, 1}, {0.6f, 1.2f}, {1, 1}}, true)}) {
        EXPECT_FALSE(curve.IsSameAs(other));
    }
    EXPECT_FALSE(Curve({{0, 0.0f}}, false).IsSameAs(Curve({{0, -0.0f}}, false)));
}

} // namespace
} // namespace Engine

/*
 * Runs a particle system by hand through Simulate, with no frame loop, and checks how many
 * particles live, when it stops and where a burst appears. Settings are made first, as the first
 * Simulate after them lets the burst out.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class Particles : public testing::Test {
protected:
    ~Particles() override { Scene::I().Clear(); }

    ParticleSystem& m_system = SceneObject::Create("Effect")->Add<ParticleSystem>();
};

TEST_F(Particles, PauseHoldsThemAndTheyAreStoppedOnlyOnceTheLastHasDied)
{
    ParticleSystem& child = SceneObject::Create("Child", &m_system.Owner())->Add<ParticleSystem>();
    m_system.burst = 5;
    m_system.rate = 8;
    m_system.duration = 0.5f;
    m_system.Simulate(0.25f);
    // The burst of 5 and 8 * 0.25 = 2 from the rate.
    EXPECT_EQ(m_system.ParticleCount(), 7);

    m_system.Pause();
    m_system.Simulate(10);
    // Pausing the parent pauses its children too, and the ten seconds above pass without effect.
    EXPECT_TRUE(child.IsPaused());
    EXPECT_FALSE(m_system.IsStopped());

    m_system.Play();
    m_system.Simulate(0.5f);
    // The rate ends with the duration: 8 * 0.5 = 4 and the burst make 9, though 0.75 seconds have
    // passed.
    EXPECT_EQ(m_system.ParticleCount(), 9);
    EXPECT_TRUE(m_system.IsPlaying());
    m_system.Simulate(1);
    EXPECT_TRUE(m_system.IsStopped());

    m_system.Play();
    m_system.Simulate(0);
    // Playing after a stop starts over, and the burst comes even in a step of no length.
    EXPECT_EQ(m_system.ParticleCount(), 5);
}

TEST_F(Particles, TheFirstBurstTakesTheShapeThatWasSetAfterActivation)
{
    m_system.sprites = {Make<Sprite>(Make<Texture>(Bitmap(4, 4)), PixelRect{0, 0, 4, 4})};
    m_system.burst = 50;
    m_system.radius = 3;
    m_system.arc = 60;
    m_system.shapeRotation = -30;
    m_system.startSize = {0.01f, 0.01f};
    m_system.Owner().SetRight(Vector2::Up);
    m_system.Simulate(0.01f);

    DrawList list;
    list.Begin({0, 0, 100, 100}, {-5, -5, 10, 10}, Color::Black);
    m_system.Draw(list);
    ASSERT_EQ(list.Vertices().size(), 200u);
    for (const Vertex& vertex : list.Vertices()) {
        const Vector2 place = list.ToWorld({vertex.x, vertex.y});
        EXPECT_NEAR(place.Length(), 3, 0.02f);
        // The arc spans -30 to 30 degrees and the owner's turn adds 90. The extra half degree is
        // for the corners, which lie a little off each particle's centre.
        EXPECT_NEAR(place.Angle(), 90, 30.5f);
    }
}

} // namespace
} // namespace Engine

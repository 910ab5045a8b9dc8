#pragma once

#include "base/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <vector>

namespace Engine {

// Emits and draws small sprites, in the world or on a canvas. It is its own renderer. Lengths are in the owner's
// units, times in seconds and angles in degrees. A pair is a range, from x to y, that each particle draws from.
// The draws are the system's own, so that effects never disturb a roll of the game.
class ParticleSystem final : public Renderer {
public:
    // Each particle takes one of them.
    std::vector<Ref<Sprite>> sprites;
    float glow = 0;

    // How long one round of emission lasts.
    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    // Starts as if it had been running for a whole lifetime.
    bool prewarm = false;
    // Particles a second, and particles at the start of each round.
    float rate = 0;
    int burst = 0;
    int maxParticles = 300;
    // Particles stay behind when the owner moves.
    bool worldSpace = false;

    // A circle sends particles outwards from an arc, which starts at `shapeRotation` and runs counter-clockwise. A box
    // sends them along `shapeRotation`, fanned out over `spread`.
    float radius = 0;
    // The share of the radius that emits, from the rim (0) to the whole disc (1).
    float thickness = 0;
    float arc = 360;
    float shapeRotation = 0;
    // When not zero, a box of this size emits instead of the circle.
    Vector2 box;
    float spread = 0;

    Vector2 startLifetime{1, 1};
    Vector2 startSpeed;
    // The sprite's width.
    Vector2 startSize{1, 1};
    Vector2 startRotation;
    // Degrees a second.
    Vector2 spin;
    // Points each particle's right axis along its flight.
    bool alignToVelocity = false;
    Vector2 gravity;
    // How fast speed fades: 1 leaves about a third after a second.
    float drag = 0;

    // Multiplies every particle.
    Color color{1, 1, 1, 1};
    // Each particle takes one of them.
    std::vector<Color> startColors;
    // Factors, spread evenly over a particle's life.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife{1, 1, 0};

    // Goes on after a pause and starts anew once emission has ended. These three reach the systems below this one too.
    void Play();
    void Pause();
    // Ends the emission; the particles live out their time.
    void Stop();

    bool IsPlaying() const { return !m_paused && !IsStopped(); }
    bool IsPaused() const { return m_paused; }
    // Nothing is left to emit and no particle is alive.
    bool IsStopped() const { return !m_emitting && m_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }

    // Moves time on; the frame hook calls it.
    void Simulate(float seconds);

    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;
    void Draw(DrawList& list) override;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
        uint16_t sprite;
        uint16_t color;
    };

    void Start();
    void Age(float seconds);
    void RunEmitter(float seconds);
    void Emit(int count);
    void Launch(Particle& particle);
    float Roll();
    float Roll(Vector2 range);

    std::vector<Particle> m_particles;
    bool m_emitting = false;
    bool m_paused = false;
    bool m_burstDue = false;
    bool m_prewarmDue = false;
    float m_time = 0;
    // The fraction of a particle that the rate has earned so far.
    float m_owed = 0;
    uint32_t m_random = 0;
};

} // namespace Engine

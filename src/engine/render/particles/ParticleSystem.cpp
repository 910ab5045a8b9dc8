/*
 * Simulates and draws the particles of one system. Play, Pause and Stop reach the systems in the
 * owner's whole tree. Start only resets the state; the prewarm and the burst wait for the next
 * Simulate, which ages the living particles and then emits new ones. Draw turns the result into
 * quads. Particles live in the owner's space or, with worldSpace, in the world's, and Launch and
 * Draw must agree on which.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

constexpr float PrewarmStep = 0.1f;

// The value of evenly spaced keys at `share` of the way through them; 1 without keys.
float Sample(const std::vector<float>& keys, float share)
{
    if (keys.empty())
        return 1;
    // Three keys at share 0.75 give place 1.5, halfway between the second and the third. The
    // limits below let share 1 land on the last key.
    const float place = share * static_cast<float>(keys.size() - 1);
    const size_t before = std::min(static_cast<size_t>(place), keys.size() - 1);
    const size_t after = std::min(before + 1, keys.size() - 1);
    return std::lerp(keys[before], keys[after], place - static_cast<float>(before));
}

template <class Visit>
void ForEachSystem(SceneObject& object, Visit visit)
{
    if (ParticleSystem* system = object.Get<ParticleSystem>())
        visit(*system);
    for (const auto& child : object.Children())
        ForEachSystem(*child, visit);
}

} // namespace

void ParticleSystem::Play()
{
    ForEachSystem(Owner(), [](ParticleSystem& system) {
        // A paused system goes on from where it stood, and one that is still emitting is left
        // alone. Only the others start afresh.
        if (!std::exchange(system.m_paused, false) && !system.m_emitting)
            system.Start();
    });
}

void ParticleSystem::Pause()
{
    ForEachSystem(Owner(), [](ParticleSystem& system) { system.m_paused = true; });
}

void ParticleSystem::Stop()
{
    // Particles already out are kept. The pause is lifted too, because Simulate would otherwise
    // leave them frozen.
    ForEachSystem(Owner(), [](ParticleSystem& system) { system.m_emitting = system.m_paused = false; });
}

void ParticleSystem::Start()
{
    m_emitting = true;
    // Nothing is emitted yet: whoever starts a system usually places and shapes it afterwards.
    m_burstDue = true;
    m_prewarmDue = prewarm;
    m_time = 0;
    m_owed = 0;
}

void ParticleSystem::Simulate(float seconds)
{
    if (m_paused || IsStopped())
        return;
    // The flag is cleared before the loop, or the nested calls would prewarm again without end. A
    // longest lifetime of 2.55 seconds takes 25 steps.
    if (std::exchange(m_prewarmDue, false)) {
        for (int steps = static_cast<int>(startLifetime.y / PrewarmStep); steps > 0; --steps)
            Simulate(PrewarmStep);
    }
    // Ageing comes first, so a new particle keeps age 0 and its starting place until the next
    // step.
    Age(seconds);
    if (m_emitting)
        RunEmitter(seconds);
}

void ParticleSystem::Age(float seconds)
{
    // With an exponential, drag alone takes the same speed however time is cut: two half-second
    // steps keep as much as one of a second.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + gravity * seconds) * kept;
        particle.position = particle.position + particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmitter(float seconds)
{
    if (std::exchange(m_burstDue, false))
        Emit(burst);

    // At rate 25, a step of 0.1 seconds owes 2.5 particles: 2 are emitted and 0.5 is carried over.
    // Without loop, time past the duration earns nothing.
    m_owed += rate * (loop ? seconds : std::min(seconds, duration - m_time));
    const float whole = std::floor(m_owed);
    m_owed -= whole;
    Emit(static_cast<int>(whole));

    m_time += seconds;
    if (m_time >= duration) {
        m_time = 0;
        // A looping system gets its burst again in the next step; any other stops emitting here.
        m_emitting = m_burstDue = loop;
    }
}

void ParticleSystem::Emit(int count)
{
    // What exceeds the maximum is dropped, not owed to a later step.
    for (count = std::min(count, maxParticles - ParticleCount()); count > 0; --count) {
        Particle particle{};
        particle.lifetime = Roll(startLifetime);
        particle.size = Roll(startSize);
        particle.rotation = Roll(startRotation);
        particle.spin = Roll(spin);
        // Roll stays below 1, so 3 sprites give index 0, 1 or 2. An empty list gives 0, which Draw
        // finds out of range and skips.
        particle.sprite = static_cast<uint16_t>(Roll() * static_cast<float>(sprites.size()));
        particle.color = static_cast<uint16_t>(Roll() * static_cast<float>(startColors.size()));
        Launch(particle);
        // Draw divides by the lifetime, so a particle without one must not get in.
        if (particle.lifetime > 0)
            m_particles.push_back(particle);
    }
}

void ParticleSystem::Launch(Particle& particle)
{
    Vector2 heading;
    if (box.x == 0 && box.y == 0) {
        heading = Vector2::FromAngle(shapeRotation + Roll() * arc);
        // The root spreads them evenly over the ring's area.
        const float inner = 1 - thickness;
        // With radius 2 and thickness 0.5 the root runs from 0.5 to 1, which puts particles 1 to 2
        // from the centre. Thickness 1 fills the disc.
        particle.position = heading * (radius * std::sqrt(Roll({inner * inner, 1})));
    } else {
        heading = Vector2::FromAngle(shapeRotation + (Roll() - 0.5f) * spread);
        particle.position.x = (Roll() - 0.5f) * box.x;
        particle.position.y = (Roll() - 0.5f) * box.y;
    }
    particle.velocity = heading * Roll(startSpeed);

    if (worldSpace) {
        // Converted once, at birth, so the owner can move on without dragging the particle along.
        // The velocity takes the axes but not the origin.
        const Quad space = OwnSpace();
        particle.position = space.At(particle.position.x, particle.position.y);
        particle.velocity = space.right * particle.velocity.x + space.up * particle.velocity.y;
        particle.size *= space.up.Length();
    }
}

// From 0 up to but not including 1.
float ParticleSystem::Roll()
{
    // Zero marks an unseeded generator. The shifts below would never leave zero, hence the lowest
    // bit set in the seed.
    if (m_random == 0)
        m_random = static_cast<uint32_t>(Serial()) * 2654435761u | 1u;
    m_random ^= m_random << 13;
    m_random ^= m_random >> 17;
    m_random ^= m_random << 5;
    // A float holds 16 bits exactly, so the largest result is 65535/65536 and rounding cannot
    // reach 1.
    return static_cast<float>(m_random >> 16) / 65536;
}

float ParticleSystem::Roll(Vector2 range)
{
    return std::lerp(range.x, range.y, Roll());
}

void ParticleSystem::Bind(Fields& fields)
{
    Renderer::Bind(fields);
    fields.Optional("sprites", sprites);
    fields.Optional("glow", glow);
    fields.Optional("duration", duration);
    fields.Optional("loop", loop);
    fields.Optional("playOnEnable", playOnEnable);
    fields.Optional("prewarm", prewarm);
    fields.Optional("rate", rate);
    fields.Optional("burst", burst);
    fields.Optional("maxParticles", maxParticles);
    fields.Optional("worldSpace", worldSpace);
    fields.Optional("radius", radius);
    fields.Optional("thickness", thickness);
    fields.Optional("arc", arc);
    fields.Optional("shapeRotation", shapeRotation);
    fields.Optional("box", box);
    fields.Optional("spread", spread);
    fields.Optional("startLifetime", startLifetime);
    fields.Optional("startSpeed", startSpeed);
    fields.Optional("startSize", startSize);
    fields.Optional("startRotation", startRotation);
    fields.Optional("spin", spin);
    fields.Optional("alignToVelocity", alignToVelocity);
    fields.Optional("gravity", gravity);
    fields.Optional("drag", drag);
    fields.Optional("color", color);
    fields.Optional("startColors", startColors);
    fields.Optional("sizeOverLife", sizeOverLife);
    fields.Optional("alphaOverLife", alphaOverLife);
}

void ParticleSystem::OnEnable()
{
    Renderer::OnEnable();
    if (playOnEnable)
        Start();
}

void ParticleSystem::OnDisable()
{
    Renderer::OnDisable();
    m_particles.clear();
    m_emitting = m_paused = false;
}

void ParticleSystem::OnAfterFrame()
{
    Simulate(Time::Delta());
}

void ParticleSystem::Draw(DrawList& list)
{
    const Quad space = worldSpace ? Quad::Of({0, 0, 1, 1}) : OwnSpace();
    const auto toWorld = [&space](Vector2 vector) { return space.right * vector.x + space.up * vector.y; };

    for (const Particle& particle : m_particles) {
        if (particle.sprite >= sprites.size())
            continue;
        const Sprite& sprite = *sprites[particle.sprite];
        const float share = particle.age / particle.lifetime;

        float degrees = particle.rotation;
        if (alignToVelocity)
            degrees += particle.velocity.Angle();
        const Vector2 right = Vector2::FromAngle(degrees) * (particle.size * Sample(sizeOverLife, share));
        // The particle's size is its width; the height follows the picture, so 32 by 64 pixels
        // stand twice as tall as wide.
        const Vector2 up = right.Perpendicular() * (sprite.PixelHeight() / sprite.PixelWidth());
        const Vector2 corner = particle.position - right * sprite.pivot.x - up * sprite.pivot.y;

        // Without start colours the index is 0 and fails this test, which leaves the plain colour.
        Color ink = particle.color < startColors.size() ? color * startColors[particle.color] : color;
        ink.a *= Sample(alphaOverLife, share);
        list.AddSprite(sprite, {space.At(corner.x, corner.y), toWorld(right), toWorld(up)}, {ink, glow});
    }
}

} // namespace Engine

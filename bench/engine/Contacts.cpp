/*
 * Times trigger contacts between many moving bullets and standing actors, with four long walls as
 * further colliders. The setup hangs all of them under one room object, and each iteration then
 * sweeps the bullets and runs a single physics step. Hits gather in a counter shared by all the
 * bullets, which is cleared after the setup and reported as an average per iteration.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Time.h"

#include <benchmark/benchmark.h>

#include <random>

namespace Engine {
namespace {

class HitCounter final : public Behaviour, public ContactListener {
public:
    static inline int64_t hits = 0;

    void OnTriggerEnter(Collider&) override { ++hits; }
};

// One fixed step with 300 actors and 2,000 bullets, all within about two screens. Moving the bullets is part of it.
void Contacts(benchmark::State& state)
{
    const Rect field{70, 60, 60, 40};
    // The seed is fixed, so the places and headings drawn are the same in each run and timings can
    // be compared.
    std::mt19937 random(1);
    const auto draw = [&] { return static_cast<float>(random() % 10000) / 10000; };
    const Ref<SceneObject> room = SceneObject::Create("room");
    const auto place = [&](const char* layer) -> SceneObject& {
        SceneObject& object = *SceneObject::Create(layer, room);
        object.SetLayer(layer);
        object.SetPosition(field.Min() + Vector2{draw(), draw()} * field.Size());
        return object;
    };

    for (const char* layer : {"Actor", "Map"}) {
        Physics::SetLayersMeet(Layers::Index("Bullet"), Layers::Index(layer), true);
    }
    for (const Rect& side : {Rect{0, 0, 200, 1}, Rect{0, 159, 200, 1}, Rect{0, 0, 1, 160}, Rect{199, 0, 1, 160}}) {
        SceneObject& wall = place("Map");
        // This replaces the random place that `place` chose, though the two numbers drawn for it
        // still move the generator on.
        wall.SetPosition(side.Center());
        wall.Add<BoxCollider>().size = side.Size();
    }
    for (int i = 0; i < 300; ++i) {
        place("Actor").Add<CircleCollider>();
    }
    std::vector<std::pair<Collider*, Vector2>> bullets;
    for (int i = 0; i < 2000; ++i) {
        SceneObject& bullet = place("Bullet");
        bullet.Add<HitCounter>();
        CircleCollider& collider = bullet.Add<CircleCollider>();
        collider.isTrigger = true;
        collider.radius = 0.2f;
        // The stride is the way covered in one fixed step at 15 units a second.
        bullets.emplace_back(&collider, Vector2::FromAngle(draw() * 360) * (15 * Time::FixedStep));
    }

    HitCounter::hits = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (auto& [collider, stride] : bullets) {
            const Vector2 position = collider->Owner().Position();
            // A bullet about to leave the field turns round. As `stride` is a reference into the
            // list, the new heading lasts into later iterations.
            stride = field.Contains(position + stride) ? stride : -stride;
            collider->SweepTo(position + stride);
        }
        Physics::Step();
    }
    state.counters["hits"] = {static_cast<double>(HitCounter::hits), benchmark::Counter::kAvgIterations};
    room->DestroyNow();
    Object::DrainReleaseQueue();
}

BENCHMARK(Contacts)->Name("contacts")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine

#include "actors/Actor.h"
#include "actors/ActorFactory.h"
#include "actors/ActorManager.h"
#include "base/Entropy.h"
#include "battlefield/GameConfig.h"
#include "battlefield/LevelManager.h"
#include "battlefield/MapScene.h"
#include "battlefield/MapSceneManager.h"
#include "battlefield/bullets/BulletObj.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "game/BenchGame.h"
#include "game/Meter.h"
#include "nodegraph/BrainNode.h"
#include "nodegraph/SkillNodeManager.h"
#include "nodegraph/effects/ProjectileNode.h"
#include "progress/Player.h"
#include "progress/saves/GameData.h"
#include "shell/EventHub.h"

#include <benchmark/benchmark.h>

namespace Velmora {
namespace {

// A battle that is held at one size: enemies run in from a ring round the player, who shoots rings of bullets that
// slow and poison. Whoever dies is replaced. `reach` stretches the field, and the load grows with its area.
class Siege {
public:
    int hits = 0;
    int deaths = 0;

    explicit Siege(int reach) : m_reach(reach), m_load(reach * reach)
    {
        Arm();
        GameConfig::I().RemoveDistance *= static_cast<float>(m_reach);
        GameData::I().AutoEffectAlpha = false; // every bullet is drawn in full
        LevelManager::I().OnTrainMode = false; // or the dead would drop nothing
        m_onHit = EventHub::I().OnBulletHitActor.Add([this](auto&&...) { ++hits; });
        m_onDeath = EventHub::I().OnActorDied.Add([this](auto&&...) { ++deaths; });
    }
    Siege(const Siege&) = delete;
    Siege& operator=(const Siege&) = delete;
    ~Siege()
    {
        GameConfig::I().RemoveDistance /= static_cast<float>(m_reach);
        EventHub::I().OnBulletHitActor.Remove(m_onHit);
        EventHub::I().OnActorDied.Remove(m_onDeath);
    }

    int Enemies() const { return SizeOf(m_enemies); }
    int Pickups() const { return m_pickups; }

    // Between frames: holds the level's clock, forgets the dead, and takes away the oldest of too many pickups.
    void Tidy()
    {
        LevelManager::I().Elapsed = 0;
        std::erase_if(m_enemies, [](const Ref<Actor>& enemy) { return enemy->IsDead(); });
        const MapScene& scene = *MapSceneManager::CurMapScene;
        // By pointer, as holding them would write to every actor of the room; a removed one is only queued.
        std::vector<Actor*> pickups;
        for (Actor* actor : scene.MapRoomData->Actors)
            if (actor->Type() == ActorType::Item)
                pickups.push_back(actor);
        m_pickups = std::min(SizeOf(pickups), StandardPickups * m_load);
        for (int i = 0; i < SizeOf(pickups) - m_pickups; ++i)
            ActorManager::I().RemoveActor(*pickups[i], "noani");
    }

    // Part of a frame, as a level's waves are.
    void Reinforce()
    {
        for (int i = 0; i < BirthsPerFrame * m_load && Enemies() < StandardEnemies * m_load; ++i) {
            const Vector2 direction = Vector2::FromAngle(m_random.Range(0, 360));
            const Vector2 place = Player::I().Position() + direction * m_random.Range(22, 32) * m_reach;
            const int32_t kind = Chasers[m_random.Bits() % Chasers.size()];
            m_enemies.push_back(ActorFactory::I().CreateActorAndAdd(
                kind, place.x, place.y, [](Actor& enemy) { enemy.HP = enemy.MaxHP = EnemyHP; }));
        }
    }

    void HoldFire()
    {
        for (const Ref<ProjectileNode>& gun : m_guns)
            gun->ParentNode()->AtkSpeed = 1;
    }

private:
    static constexpr int StandardEnemies = 300;
    static constexpr int StandardBullets = 2080; // at most, which gives 2,000 on average
    static constexpr int StandardPickups = 300;
    static constexpr int BirthsPerFrame = 2;
    static constexpr int EnemyHP = 95;
    static constexpr std::array Chasers{2001, 2002, 2003, 2005, 2006, 2007, 2010, 2014};

    // A real graph, with numbers such as only a late endless run has. The organs' caps hold the number of bullets.
    void Arm()
    {
        constexpr int Guns = 4;
        BrainNode& brain = *Player::I().Brains.at(0);
        for (const Ref<SkillNode>& child : brain.Children())
            SkillNodeManager::I().DisconnectSkillNode(Player::I(), *child, false);
        const std::array spines{&BenchGame::Plug(brain, Organ::Spine, 0), &BenchGame::Plug(brain, Organ::Spine, 1)};
        for (int i = 0; i < Guns; ++i) {
            SkillNode& spine = *spines[i % 2];
            spine.AtkSpeed = static_cast<float>((11'000 + 2000 * (i % 2)) * m_reach);
            auto& gun = Require(BenchGame::Plug(spine, Organ::Urchin, i / 2).As<ProjectileNode>());
            gun.BulletCount = (23 + i) * m_reach;
            gun.MaxBulletCount = StandardBullets * m_load / Guns;
            gun.bulletSpeed = (600 + 40 * i) * m_reach;
            gun.Damage = 9;
            gun.duration = 2.4f;
            m_guns.emplace_back(gun);
        }
        BenchGame::Plug(BenchGame::Plug(*m_guns[0], Organ::Nerve, 0), Organ::Tar, 0);
        BenchGame::Plug(BenchGame::Plug(*m_guns[1], Organ::Nerve, 0), Organ::Venom, 0);
        SkillNodeEx::EffectBrainLink(&brain, BrainUnEffectReason::BrainNodeCapacityLimit);
        SkillNodeManager::I().PlayerBrainsEffect();
    }

    int m_reach;
    int m_load;
    int m_pickups = 0;
    SplitMix m_random{1};
    std::vector<Ref<Actor>> m_enemies;
    std::vector<Ref<ProjectileNode>> m_guns;
    EventToken m_onHit;
    EventToken m_onDeath;
};

// What a frame allocates when nothing is shot, hit or born, and all that is there only moves, animates and is drawn.
double CalmAllocations(BenchGame& game, Siege& siege)
{
    const int bullets = Layers::Index("Bullet");
    const uint32_t met = Physics::LayerMask(bullets);
    const auto setMeeting = [&](bool meet) {
        for (int layer = 0; layer < 32; ++layer)
            if (met >> layer & 1)
                Physics::SetLayersMeet(bullets, layer, meet);
    };
    setMeeting(false);
    game.Run(5); // until the last poison has worn off
    siege.HoldFire();
    game.Run(0.1f);
    std::vector<double> allocations(30);
    for (double& count : allocations) {
        const Meter frame;
        game.Step();
        game.Paint();
        count = frame.Allocations();
    }
    setMeeting(true);
    return Percentile(allocations, 0.5);
}

// An iteration is one whole frame, up to the finished draw list.
void Battle(benchmark::State& state, int reach)
{
    BenchGame& game = BenchGame::I();
    game.StartQuietBattle();
    Siege siege(reach);
    for (int i = 0; i < Drive::Session::FramesIn(20); ++i) {
        siege.Tidy();
        siege.Reinforce();
        game.Step();
        game.Paint();
    }

    std::vector<double> times;
    std::vector<double> drawCalls;
    const auto average = [&](const char* name, double amount) {
        state.counters.try_emplace(name, 0, benchmark::Counter::kAvgIterations).first->second.value += amount;
    };
    for ([[maybe_unused]] auto iteration : state) {
        siege.Tidy();
        const Meter frame;
        siege.Reinforce();
        game.Step();
        const DrawList& picture = game.Paint();
        const double allocations = frame.Allocations();
        times.push_back(frame.Milliseconds());

        state.SetIterationTime(times.back() / 1000);
        drawCalls.push_back(static_cast<double>(picture.Batches().size()));
        average("allocations", allocations);
        average("enemies", siege.Enemies());
        average("pickups", siege.Pickups());
        average("bullets", ObjectPool<BulletObj>::I().countActive());
        average("hits", std::exchange(siege.hits, 0));
        average("deaths", std::exchange(siege.deaths, 0));
    }
    state.counters["median_ms"] = Percentile(times, 0.5);
    state.counters["p99_ms"] = Percentile(times, 0.99);
    state.counters["draw_calls"] = Percentile(drawCalls, 1);
    state.counters["calm_allocations"] = CalmAllocations(game, siege);
    state.counters["resident_mb"] = Meter::PeakResidentMegabytes();
    game.ReturnToTitle();
}

BENCHMARK_CAPTURE(Battle, , 1)
    ->Name("battle/standard")
    ->Iterations(1800)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Battle, , 2)->Name("battle/heavy")->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Velmora

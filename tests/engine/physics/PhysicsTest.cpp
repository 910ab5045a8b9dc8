#include "engine/physics/Physics.h"

#include "engine/Loop.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

#include <gmock/gmock.h>

#include <random>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum TestLayer { Actor = 1, Ghost, Bullet, Wall, Loner }; // Loner meets nothing until a test says so

// Notes what its object touches: "+name" and "-name" for triggers, "[name", "=name" and "]name" for collisions.
class Sensor final : public Behaviour, public ContactListener {
public:
    std::vector<std::string> notes;
    std::function<void()> react;

    void OnTriggerEnter(Collider& other) override { Note("+", other); }
    void OnTriggerExit(Collider& other) override { Note("-", other); }
    void OnCollisionEnter(Collider& other) override { Note("[", other); }
    void OnCollisionStay(Collider& other) override { Note("=", other); }
    void OnCollisionExit(Collider& other) override { Note("]", other); }

private:
    void Note(const char* mark, Collider& other)
    {
        notes.push_back(mark + other.Owner().name);
        if (react) {
            react();
        }
    }
};

class PhysicsTest : public testing::Test {
protected:
    PhysicsTest()
    {
        for (const int layer : {Actor, Bullet, Wall}) {
            Physics::SetLayersMeet(Actor, layer, true);
        }
        Physics::SetLayersMeet(Ghost, Bullet, true);
    }

    ~PhysicsTest() override { Scene::I().Clear(); }

    static SceneObject& Place(const std::string& name, int layer, Vector2 position)
    {
        SceneObject& object = *SceneObject::Create(name);
        object.SetLayer(layer);
        object.SetPosition(position);
        object.Add<Sensor>();
        return object;
    }

    static SceneObject& Circle(const std::string& name, int layer, Vector2 position)
    {
        SceneObject& object = Place(name, layer, position);
        object.Add<CircleCollider>().isTrigger = layer == Bullet;
        return object;
    }

    static SceneObject& Box(const std::string& name, Vector2 position, Vector2 size)
    {
        SceneObject& object = Place(name, Wall, position);
        object.Add<BoxCollider>().size = size;
        return object;
    }

    static std::vector<std::string> Notes(SceneObject& object)
    {
        return std::exchange(object.Get<Sensor>()->notes, {});
    }
};

TEST_F(PhysicsTest, BothSidesHearOfPairsThatTheMatrixAllows)
{
    SceneObject& enemy = Circle("enemy", Actor, {0, 0});
    SceneObject& bullet = Circle("bullet", Bullet, {0.9f, 0});
    Circle("other bullet", Bullet, {1.5f, 0});
    Physics::Step();
    Physics::Step();
    bullet.SetPosition({1.1f, 0});
    Physics::Step();
    EXPECT_THAT(Notes(enemy), ElementsAre("+bullet", "-bullet"));
    EXPECT_THAT(Notes(bullet), ElementsAre("+enemy", "-enemy"));
}

TEST_F(PhysicsTest, AChangeOfLayerOrOfTheEnabledFlagReportsAnew)
{
    SceneObject& enemy = Circle("enemy", Actor, {0, 0});
    SceneObject& bullet = Circle("bullet", Bullet, {0, 0});
    Physics::Step();
    enemy.SetLayer(Ghost);
    Physics::Step();
    enemy.Get<Collider>()->SetEnabled(false);
    enemy.Get<Collider>()->SetEnabled(true);
    Physics::Step();
    // There and back between two steps is a change too.
    enemy.SetLayer(Actor);
    enemy.SetLayer(Ghost);
    Physics::Step();
    EXPECT_THAT(Notes(bullet), ElementsAre("+enemy", "+enemy", "+enemy", "+enemy"));
}

TEST_F(PhysicsTest, AFastBulletHitsInOrderOfTravelAndATeleportedOneDoesNot)
{
    Circle("far", Actor, {8, 0});
    Circle("beside", Actor, {5, 1.1f});
    Circle("near", Actor, {3, 0});
    SceneObject& bullet = Circle("bullet", Bullet, {0, 0});
    bullet.Get<Collider>()->SweepTo({5, 0});
    bullet.Get<Collider>()->SweepTo({12, 0});
    Physics::Step();
    Physics::Step();
    EXPECT_THAT(Notes(bullet), ElementsAre("+near", "+far", "-far", "-near"));

    bullet.Get<Collider>()->SweepTo({6, 0});
    bullet.SetPosition({0, 0});
    Physics::Step();
    EXPECT_THAT(Notes(bullet), IsEmpty());
}

// A way swept while the layer met nothing is not met later.
TEST_F(PhysicsTest, AWaySweptOnALayerThatMeetsNothingIsForgotten)
{
    Circle("near", Actor, {3, 0});
    SceneObject& bullet = Circle("bullet", Loner, {0, 0});
    Physics::Step();
    bullet.Get<Collider>()->SweepTo({6, 0});
    Physics::Step();
    Physics::SetLayersMeet(Loner, Actor, true);
    Physics::Step();
    Physics::SetLayersMeet(Loner, Actor, false);
    EXPECT_THAT(Notes(bullet), IsEmpty());
}

// A new layer gives a new ticket but keeps the way; being disabled, let go or not, starts it anew.
TEST_F(PhysicsTest, AWayOutlivesAChangeOfLayerButNotADisabledSpell)
{
    Circle("near", Actor, {3, 0});
    SceneObject& bullet = Circle("bullet", Ghost, {0, 0});
    Collider& collider = *bullet.Get<Collider>();
    collider.isTrigger = true;
    Physics::Step();
    collider.SweepTo({6, 0});
    bullet.SetLayer(Bullet);
    Physics::Step();
    Physics::Step();
    EXPECT_THAT(Notes(bullet), ElementsAre("+near", "-near"));

    collider.SetEnabled(false);
    Physics::Step();
    collider.SweepTo({0, 0});
    collider.SetEnabled(true);
    Physics::Step();
    collider.SetEnabled(false);
    collider.SweepTo({6, 0});
    collider.SetEnabled(true);
    Physics::Step();
    EXPECT_THAT(Notes(bullet), IsEmpty());
}

TEST_F(PhysicsTest, ABulletThatAPoolHandsStraightBackLosesItsQueuedContacts)
{
    Circle("first", Actor, {2, 0});
    Circle("second", Actor, {4, 0});
    SceneObject& bullet = Circle("bullet", Bullet, {0, 0});
    bullet.Get<Sensor>()->react = [&] {
        bullet.SetActive(false);
        bullet.SetPosition({50, 50});
        bullet.SetActive(true);
    };
    bullet.Get<Collider>()->SweepTo({6, 0});
    Physics::Step();
    Physics::Step();
    EXPECT_THAT(Notes(bullet), ElementsAre("+first"));
}

// Those that stay keep their pairs while the list closes up round the gaps, and one that comes back is met anew.
TEST_F(PhysicsTest, PairsOutliveTheGoingOfMostOthers)
{
    SceneObject& enemy = Circle("enemy", Actor, {0, 0});
    std::vector<SceneObject*> bullets;
    for (int i = 0; i < 40; ++i) {
        bullets.push_back(&Circle(std::to_string(i), Bullet, {static_cast<float>(i) / 400, 0}));
    }
    Physics::Step();
    EXPECT_EQ(Notes(enemy).size(), 40U);

    for (int i = 0; i < 40; ++i) {
        bullets[i]->Get<Collider>()->SetEnabled(i % 4 == 0);
    }
    Physics::Step();
    Physics::Step();
    EXPECT_THAT(Notes(enemy), IsEmpty());

    std::vector<std::string> expected;
    for (int i = 0; i < 40; i += 4) {
        bullets[i]->SetPosition({5, 0});
        expected.push_back("-" + std::to_string(i));
    }
    bullets[1]->Get<Collider>()->SetEnabled(true);
    expected.emplace_back("+1");
    Physics::Step();
    EXPECT_EQ(Notes(enemy), expected);
}

// One that is freed before the next step takes itself off the list; one that is only destroyed is let go there.
TEST_F(PhysicsTest, CollidersThatAreFreedOrDestroyedLeaveTheOthersPairs)
{
    SceneObject& enemy = Circle("enemy", Actor, {0, 0});
    Circle("stays", Bullet, {0.5f, 0});
    for (const bool freedAtOnce : {true, false}) {
        SceneObject& going = Circle("going", Bullet, {0.5f, 0});
        Physics::Step();
        // Until it has started, the scene holds it.
        Scene::I().RunStarts();
        if (freedAtOnce) {
            going.DestroyNow();
            Object::DrainReleaseQueue();
        } else {
            going.Destroy();
            Scene::I().RunDestructions();
        }
        Physics::Step();
        Circle("new", Bullet, {0.5f, 0});
        Physics::Step();
    }
    EXPECT_THAT(Notes(enemy), ElementsAre("+stays", "+going", "+new", "+going", "+new"));
}

// However a listed collider goes, and whenever its memory is given back, the steps after it read nothing of it: one
// that destroys itself in a contact callback, one that outlives its object, one disabled and enabled in a step and then
// taken off its object, enough going at once to close the list up, and a scene cleared with colliders listed.
TEST_F(PhysicsTest, CollidersThatGoInAnyWayLeaveNothingForTheStepsToRead)
{
    // As the loop ends a frame. The list of behaviours yet to start holds them until then.
    const auto endFrame = [] {
        Scene::I().RunStarts();
        Scene::I().RunDestructions();
        Object::DrainReleaseQueue();
    };
    SceneObject& enemy = Circle("enemy", Actor, {0, 0});
    Circle("stays", Bullet, {0.5f, 0});
    Physics::Step();

    SceneObject& hit = Circle("hit", Bullet, {0.5f, 0});
    hit.Get<Sensor>()->react = [&hit] { hit.DestroyNow(); };
    Physics::Step();
    endFrame();
    Physics::Step();

    SceneObject& holder = Circle("kept", Bullet, {0.5f, 0});
    Ref<Collider> kept(holder.Get<Collider>());
    Physics::Step();
    holder.DestroyNow();
    endFrame();
    Physics::Step();
    kept = nullptr;
    endFrame();
    Physics::Step();

    Collider& flick = *Circle("flick", Bullet, {0.5f, 0}).Get<Collider>();
    Physics::Step();
    flick.SetEnabled(false);
    flick.SetEnabled(true);
    Physics::Step();
    flick.DestroyNow();
    endFrame();
    Physics::Step();

    std::vector<SceneObject*> crowd;
    for (int i = 0; i < 12; ++i) {
        crowd.push_back(&Circle("crowd", Bullet, {0.5f, 0}));
    }
    Physics::Step();
    for (size_t i = 0; i < crowd.size(); ++i) {
        i % 2 == 0 ? crowd[i]->DestroyNow() : crowd[i]->Destroy();
    }
    endFrame();
    Circle("late", Bullet, {0.5f, 0});
    Physics::Step();
    EXPECT_THAT(Notes(enemy),
                ElementsAre("+stays", "+hit", "+kept", "+flick", "+flick", "+crowd", "+crowd", "+crowd", "+crowd",
                            "+crowd", "+crowd", "+crowd", "+crowd", "+crowd", "+crowd", "+crowd", "+crowd", "+late"));

    Scene::I().Clear();
    endFrame();
    SceneObject& next = Circle("next", Actor, {0, 0});
    Circle("bullet", Bullet, {0.5f, 0});
    Physics::Step();
    Physics::Step();
    EXPECT_THAT(Notes(next), ElementsAre("+bullet"));
}

TEST_F(PhysicsTest, AChildColliderReportsToItsBodyButNeverMeetsIt)
{
    SceneObject& player = Circle("player", Actor, {0, 0});
    SceneObject& child = Circle("child", Bullet, {0.5f, 0});
    child.SetParent(&player);
    player.Add<RigidBody>();
    Circle("enemy", Actor, {1.4f, 0});
    Physics::Step();
    EXPECT_THAT(Notes(player), ElementsAre("+enemy"));
    EXPECT_THAT(Notes(child), ElementsAre("+enemy"));
}

// A body that was told of a contact is told of its end, also when the collider has moved to another body meanwhile.
TEST_F(PhysicsTest, AColliderMovedToAnotherBodyInAContactEndsItWithTheBodyThatWasToldOfIt)
{
    SceneObject& player = Place("player", Actor, {0, 0});
    player.Add<RigidBody>();
    SceneObject& claw = Circle("claw", Bullet, {0.5f, 0});
    claw.SetParent(&player);
    SceneObject& enemy = Circle("enemy", Ghost, {1.2f, 0});
    SceneObject& stand = Place("stand", Loner, {5, 5});
    stand.Add<RigidBody>();
    Physics::Step();
    ASSERT_THAT(Notes(player), ElementsAre("+enemy"));

    claw.SetParent(&stand);
    Physics::Step();
    enemy.SetPosition({20, 20});
    Physics::Step();
    EXPECT_THAT(Notes(claw), ElementsAre("+enemy", "-enemy"));
    EXPECT_THAT(Notes(player), ElementsAre("-enemy")) << "the player's body never hears the end";
    EXPECT_THAT(Notes(stand), IsEmpty()) << "the stand's body hears an end without a start";
}

TEST_F(PhysicsTest, TheGridFindsExactlyThePairsThatOverlap)
{
    std::mt19937 random(7);
    const auto draw = [&](int hundredths) { return static_cast<float>(random() % hundredths) / 100; };
    std::vector<SceneObject*> objects(400);
    std::vector<std::ptrdiff_t> touching(400);
    // Actors meet bullets and each other, ghosts only bullets: the actors' look-ups pass over the ghosts filed beside
    // them. The second step finds them all in new places, in a grid that held the first step's.
    const std::array layers{Ghost, Actor, Bullet, Bullet};
    for (int step = 0; step < 2; ++step) {
        for (int i = 0; i < 400; ++i) {
            // Every third lies one turn of the grid away, in the cells of the others.
            const Vector2 position{draw(3000) - 15 + (i % 3 == 0 ? 128.0f : 0.0f), draw(3000) - 15};
            if (!objects[i]) {
                objects[i] = &Circle("", layers[i % 4], position);
                objects[i]->Get<Collider>()->isTrigger = true;
            }
            objects[i]->SetPosition(position);
            objects[i]->SetLocalScale(i % 50 < 2 ? 20 : 0.2f + draw(400));
        }
        Physics::Step();
        for (int i = 0; i < 400; ++i) {
            const auto overlaps = [&](SceneObject* other) {
                const float reach = (objects[i]->LocalScale().x + other->LocalScale().x) / 2;
                return other != objects[i] && (Physics::LayerMask(objects[i]->Layer()) >> other->Layer() & 1) != 0 &&
                       Distance(objects[i]->Position(), other->Position()) <= reach;
            };
            const std::vector<std::string> notes = Notes(*objects[i]);
            touching[i] += std::ranges::count(notes, "+") - std::ranges::count(notes, "-");
            EXPECT_EQ(touching[i], std::ranges::count_if(objects, overlaps));
        }
    }
}

TEST_F(PhysicsTest, ABodySlidesAlongAThinWallIntoTheCorner)
{
    Box("east", {2, 0}, {0.1f, 100});
    Box("north", {0, 10}, {100, 0.1f});
    SceneObject& player = Circle("player", Actor, {0, 0});
    RigidBody& body = player.Add<RigidBody>();
    body.MovePosition({6, 6});
    Physics::Step();
    EXPECT_NEAR(player.Position().x, 1.45f, 0.01f);
    EXPECT_NEAR(player.Position().y, 6, 0.01f);
    for (int step = 0; step < 200; ++step) {
        body.MoveBy({0.2f, 0.2f});
        Physics::Step();
    }
    EXPECT_NEAR(Distance(player.Position(), {1.45f, 9.45f}), 0, 0.01f);
    EXPECT_THAT(Notes(player), ElementsAre("[east", "[north"));
}

TEST_F(PhysicsTest, AnActorThatWalkedIntoABodyBlocksItButDoesNotThrowIt)
{
    Circle("enemy", Actor, {0.3f, 0});
    SceneObject& player = Circle("player", Actor, {0, 0});
    RigidBody& body = player.Add<RigidBody>();
    body.MoveBy({0.1f, 0});
    Physics::Step();
    EXPECT_NEAR(player.Position().x, 0, 0.01f);
    body.MoveBy({-0.1f, 0});
    Physics::Step();
    EXPECT_NEAR(player.Position().x, -0.1f, 0.01f);
}

TEST_F(PhysicsTest, AKinematicWallPushesAndReportsEveryStep)
{
    SceneObject& ring = Box("ring", {-1, 0}, {1, 30});
    RigidBody& body = ring.Add<RigidBody>();
    body.kinematic = true;
    SceneObject& player = Circle("player", Actor, {0, 0});
    player.Add<RigidBody>();
    for (int step = 0; step < 3; ++step) {
        body.MoveBy({0.05f, 0});
        body.MoveBy({0.05f, 0});
        Physics::Step();
    }
    EXPECT_NEAR(player.Position().x, 0.3f, 0.01f);
    EXPECT_THAT(Notes(ring), ElementsAre("[player", "=player", "=player"));
}

// Walks right at one unit a second.
class Walker final : public Behaviour {
public:
    void OnFixedStep() override
    {
        Owner().Get<RigidBody>()->MovePosition(Owner().Position() + Vector2{Time::Delta(), 0});
    }
};

TEST_F(PhysicsTest, StepsLookEvenAtAnyFrameRateAndATeleportIsNotSmoothed)
{
    SceneObject& player = Circle("player", Actor, {0, 0});
    player.Add<RigidBody>();
    player.Add<Walker>();
    Loop::RunFrame(0.05f);
    for (const float frame : {0.007f, 0.007f, 0.007f, 0.016f, 0.09f, 0.001f}) {
        const float before = player.Position().x;
        Loop::RunFrame(frame);
        EXPECT_NEAR(player.Position().x - before, frame, 1e-5f);
    }
    player.SetPosition({40, 0});
    Loop::RunFrame(0.001f);
    EXPECT_NEAR(player.Position().x, 40, 0.002f);
}

// The smoothing holds what moved by its lifeline: an object destroyed and released between its step and the next
// showing is passed over, and the others are still shown on their way.
TEST_F(PhysicsTest, SmoothingPassesOverWhatWasDestroyedSinceItsStep)
{
    std::vector<SceneObject*> walkers;
    for (int i = 0; i < 20; ++i) {
        SceneObject& walker = Circle("walker" + std::to_string(i), Actor, {0, 3.0f * static_cast<float>(i)});
        walker.Add<RigidBody>();
        walker.Add<Walker>();
        walkers.push_back(&walker);
    }
    Loop::RunFrame(0.05f);
    Loop::RunFrame(0.025f);
    for (size_t i = 0; i < walkers.size(); i += 3)
        walkers[i]->DestroyNow();
    Object::DrainReleaseQueue();
    for (const float frame : {0.007f, 0.016f, 0.03f}) {
        const float before = walkers[1]->Position().x;
        Loop::RunFrame(frame);
        EXPECT_NEAR(walkers[1]->Position().x - before, frame, 1e-5f);
    }
}

TEST_F(PhysicsTest, QueriesFindWhatIsThere)
{
    const SceneObject& wall = Box("wall", {6, 0}, {2, 2});
    const SceneObject& enemy = Circle("enemy", Actor, {3, 0});
    const std::vector<RaycastHit> hits = Physics::Raycast({0, 0}, {2, 0}, INFINITY);
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(&hits[0].collider->Owner(), &enemy);
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hits[1].point.x, 5, 1e-3f);
    EXPECT_THAT(Physics::Raycast({0, 0}, {1, 0}, 4, 1U << Wall), IsEmpty());
    EXPECT_THAT(Physics::OverlapPoint({6.9f, 0.9f}), ElementsAre(wall.Get<Collider>()));
    EXPECT_THAT(Physics::OverlapPoint({3.4f, 0.4f}), IsEmpty());
}

} // namespace
} // namespace Engine

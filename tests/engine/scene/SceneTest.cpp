/*
 * Checks the life of scene objects: the order of behaviour hooks, routines, templates and copies,
 * and world placements with their teleport counts. Hooks append an object's name and a mark to one
 * shared string, frames are run by hand, and a test takes the string and compares it whole, so a
 * missing, extra or misplaced call shows. Placement tests instead copy a tree after moving it and
 * compare the two exactly, since the copy works out its worlds from local values alone. Marks left
 * from setup have to be dropped before the part under test.
 */
#include "engine/scene/Scene.h"
#include "base/Lists.h"
#include "engine/Loop.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "support/ExpectedErrors.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Shared by the behaviours below and emptied by Heard(). Each entry is the object's name, a mark
// and a space, so "af " is a frame hook on the object named a.
std::string notes;

// Notes a mark for each hook it gets, and offers fields that templates can fill and routines that
// tests start by hand. The marks are * create, + enable, s start, f frame, - disable, x destroy, r
// a counted routine step and ! the step that hides the owner.
struct Probe : Behaviour {
    void Note(const char* what) const { notes += Owner().name + what + " "; }
    void OnCreate() override { Note("*"); }
    void OnEnable() override { Note("+"); }
    void OnStart() override { Note("s"); }
    void OnFrame() override
    {
        // Noted before the throw, so that a hook which fails is still heard.
        Note("f");
        if (throws)
            Fail("broken hook");
    }
    void OnDisable() override { Note("-"); }
    void OnDestroy() override { Note("x"); }

    // Makes these three names valid keys under Probe in a template. `throws` is not bound, so
    // tests set it on the live behaviour.
    void Bind(Fields& fields) override
    {
        fields.Optional("Friend", Friend);
        fields.Optional("all", all);
        fields.Optional("speed", speed);
    }

    // Notes once per turn, the first time before any wait, and after its last note waits one more
    // frame before it ends.
    Routine Count(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            Note("r");
            co_await NextFrame();
        }
    }

    // Waits for a nested routine, then deactivates its own owner from within. The step under way
    // still runs on to its next wait, so "!" is heard, but the routine is not resumed after that
    // wait.
    Routine CountThenHide()
    {
        co_await Count(2);
        Owner().SetActive(false);
        Note("!");
        co_await NextFrame();
        Note("never");
    }

    // With frames of 0.02 seconds the wait takes several frames, so the error comes out of a
    // resumed routine and not out of StartRoutine.
    Routine Throw()
    {
        co_await WaitSeconds(0.05f);
        Fail("broken routine");
    }

    Weak<Probe> Friend;
    std::vector<Ref<SceneObject>> all;
    float speed = 1;
    bool throws = false;
};

// Throws from the hook whose mark is `breakIn`, after noting it, having destroyed its own object first if asked.
char breakIn = 0;
// Global like `breakIn`, so both have to be put back after use, or a Breaker in a later test would
// fail too.
bool breakerDestroysFirst = false;

struct Breaker : Behaviour {
    // Destroying the owner here calls Hook again for '-' and 'x' before the throw. Those nested
    // calls return early as long as `breakIn` is another mark, so only the outer one throws.
    void Hook(char mark)
    {
        notes += Owner().name + mark + " ";
        if (mark != breakIn)
            return;
        if (breakerDestroysFirst)
            Owner().DestroyNow();
        // Thrown after the owner may have been destroyed, so it uses nothing but the mark.
        Fail("broken {}", mark);
    }
    void OnCreate() override { Hook('*'); }
    void OnEnable() override { Hook('+'); }
    void OnStart() override { Hook('s'); }
    void OnFrame() override { Hook('f'); }
    void OnDisable() override { Hook('-'); }
    void OnDestroy() override { Hook('x'); }
};

class SceneTest : public testing::Test {
protected:
    SceneTest()
    {
        // Templates name behaviours by these strings, so both must be registered before the first
        // Spawn.
        BehaviourRegistry::I().Add<Probe>("Probe");
        BehaviourRegistry::I().Add<Breaker>("Breaker");
    }
    ~SceneTest() override
    {
        // Clearing the scene can run hooks that note more marks, so the notes are emptied after
        // it.
        Scene::I().Clear();
        notes.clear();
    }

    // The second argument names an object whose template gives no name, which is why unnamed ones
    // are heard as "a".
    static Ref<SceneObject> Spawn(const char* yaml) { return Template::Parse(yaml, "a")->Instantiate(); }
    // Takes the notes and leaves them empty, so an expectation covers only what happened since the
    // last call. Called alone, it throws away the marks of setup.
    static std::string Heard() { return std::exchange(notes, ""); }
    static void Frames(int count)
    {
        while (count-- > 0)
            Loop::RunFrame(0.02f);
    }
};

// The inactive child with createEarly is created but not enabled, while the plain inactive one
// gets no hook at all, not even a destroy mark at the end. Children are created before their
// parent, yet the parent comes first in the turns.
TEST_F(SceneTest, HooksRunInTheirOrder)
{
    const Ref<SceneObject> a = Spawn(R"(
        Probe:
        children:
          b: {Probe: {}}
          hidden: {active: false, Probe: {}}
          early: {active: false, createEarly: true, Probe: {}})");
    EXPECT_EQ(Heard(), "early* b* b+ a* a+ ");
    // Both starts come before either frame hook: "as bs af bf", not "as af bs bf".
    Frames(1);
    EXPECT_EQ(Heard(), "as bs af bf ");

    const Weak<Probe> probe = a->Get<Probe>();
    // Destroy() waits for the frame: the probe is still there afterwards and takes one last turn
    // before the disable and destroy marks.
    a->Destroy();
    EXPECT_TRUE(probe);
    Frames(1);
    EXPECT_EQ(Heard(), "af bf b- a- ax bx earlyx ");
    // The weak reference is empty by now, while the strong one still holds the object and can
    // report it as destroyed.
    EXPECT_FALSE(probe);
    EXPECT_TRUE(a.IsDestroyed());
}

TEST_F(SceneTest, TurnsKeepTheOrderOfCreationThroughReactivation)
{
    const Ref<SceneObject> a = Spawn("{Probe: {}}");
    Spawn("{name: b, Probe: {}}");
    // Deactivated before its first frame, so only b starts and runs in it. The start of a is still
    // owed and comes in the frame after it returns, ahead of b as the older of the two.
    a->SetActive(false);
    Frames(1);
    a->SetActive(true);
    Heard();
    Frames(1);
    EXPECT_EQ(Heard(), "as af bf ");
}

// Old behaviours that come back and new ones join the turns in one frame, each at its place by creation.
TEST_F(SceneTest, NewcomersJoinTheTurnsInTheOrderOfCreation)
{
    std::vector<Ref<SceneObject>> objects;
    for (const char* name : {"a", "b", "c", "d"})
        objects.push_back(SceneObject::Create(name));
    for (const Ref<SceneObject>& object : objects)
        object->Add<Probe>();
    // a and c miss the first frame, so b and d have started and hold their turns by the time the
    // others join.
    objects[0]->SetActive(false);
    objects[2]->SetActive(false);
    Frames(1);
    Heard();
    // The joiners arrive as e, c, a, the reverse of their age, so simply appending them would give
    // the wrong order. The starts must read a, c, e, and the frame hooks a to e.
    SceneObject::Create("e")->Add<Probe>();
    objects[2]->SetActive(true);
    objects[0]->SetActive(true);
    Heard();
    Frames(1);
    EXPECT_EQ(Heard(), "as cs es af bf cf df ef ");
}

TEST_F(SceneTest, AThrowingHookEndsOnlyItselfAndIsLoggedWithItsClass)
{
    // Only the first of the two throws. Its hook runs again in the second frame, so an error does
    // not disable the behaviour, and two frames give two logged errors.
    Spawn("{Probe: {}}")->Get<Probe>()->throws = true;
    Spawn("{name: b, Probe: {}}");
    Heard();
    const Testing::ExpectedErrors expected("ProbeE: broken hook");
    Frames(2);
    EXPECT_EQ(Heard(), "as bs af bf af bf ");
    EXPECT_EQ(expected.Count(), 2);
}

// Whichever hook throws, also one that destroyed its own object first, the error is logged once with the class of its
// behaviour, and the later hooks of that behaviour and of the others still run.
TEST_F(SceneTest, AnErrorInAnyHookIsLoggedWithItsClassAndEndsOnlyThatHook)
{
    // The expected marks differ only where the object destroys itself in its start hook: it then
    // gets "b- bx" at once and no frame hook, so "af" comes last.
    const struct {
        char mark;
        bool destroysFirst;
        const char* heard;
    } cases[] = {
        {'*', false, "b* b+ as bs af bf b- bx "}, {'+', false, "b* b+ as bs af bf b- bx "},
        {'s', false, "b* b+ as bs af bf b- bx "}, {'f', false, "b* b+ as bs af bf b- bx "},
        {'-', false, "b* b+ as bs af bf b- bx "}, {'x', false, "b* b+ as bs af bf b- bx "},
        {'f', true, "b* b+ as bs af bf b- bx "},  {'s', true, "b* b+ as bs b- bx af "},
    };
    for (const auto& each : cases) {
        const std::string what = std::string(1, each.mark) + (each.destroysFirst ? ", destroyed first" : "");
        breakIn = each.mark;
        breakerDestroysFirst = each.destroysFirst;
        {
            // In place before the breaker is made, as its create and enable hooks may already
            // throw.
            const Testing::ExpectedErrors expected(std::string("BreakerE: broken ") + each.mark);
            // An older bystander whose turns show that the error stops nobody else. Its own
            // creation marks are dropped, so the expected strings begin with b.
            const Ref<SceneObject> probe = Spawn("{Probe: {}}");
            Heard();
            const Ref<SceneObject> breaker = SceneObject::Create("b");
            breaker->Add<Breaker>();
            Frames(1);
            // A breaker that destroyed itself has already noted "-" and "x". For the others the
            // two hooks are brought about one by one, so that an error in "-" can be seen to leave
            // "x" standing.
            if (!breaker->IsDestroyed()) {
                breaker->SetActive(false);
                breaker->DestroyNow();
            }
            EXPECT_EQ(Heard(), each.heard) << what;
            EXPECT_EQ(expected.Count(), 1) << what;
            // Its marks are dropped as well, so that the next case starts with empty notes.
            probe->DestroyNow();
            Heard();
        }
    }
    breakIn = 0;
    breakerDestroysFirst = false;
}

// An object that leaves its parent, from the front, the middle or the back, leaves its siblings in their order.
TEST_F(SceneTest, ChildrenKeepTheirOrderAsSiblingsLeave)
{
    const Ref<SceneObject> from = Spawn("{name: from, children: {a: {}, b: {}, c: {}, d: {}, e: {}}}");
    const Ref<SceneObject> to = Spawn("{name: to}");
    const auto names = [](const SceneObject& parent) {
        std::string all;
        for (const Ref<SceneObject>& child : parent.Children())
            all += child->name;
        return all;
    };
    // Takes the middle, the front and the back in turn: abcde becomes abde, then bde, then bd. The
    // new parent lists them in the order they came, "cae".
    for (const char* leaver : {"c", "a", "e"})
        from->Find(leaver)->SetParent(to);
    EXPECT_EQ(names(*from), "bd");
    EXPECT_EQ(names(*to), "cae");
    // Until now `from` was a root. Once it has a parent it must also be gone from the scene's list
    // of roots.
    from->SetParent(to);
    EXPECT_EQ(names(*to), "caefrom");
    EXPECT_FALSE(ListContains(Scene::I().Roots(), from.Get()));
}

// The nodes refer to each other in a circle: the root's probe to the one on List/Friend, and that
// one back to the root by its name, a. The root's YAML sets no Friend, yet the field is expected
// to hold the probe of the node with that name.
TEST_F(SceneTest, ACopyRefersToItsOwnNodes)
{
    const Ref<SceneObject> first = Spawn(R"(
        Probe: {all: List/*}
        children:
          List: {children: {one: {}, Friend: {Probe: {Friend: a}}}})");
    // Changed after the template was instantiated, so finding 3 in the copy shows that it takes
    // live values and not those of the template.
    first->Get<Probe>()->speed = 3;
    const Ref<SceneObject> copy = SceneObject::Instantiate(*first);

    const Probe& probe = *copy->Get<Probe>();
    EXPECT_EQ(probe.speed, 3);
    // Compared by address with the copy's nodes, since a reference still pointing into the first
    // object would look the same by name.
    EXPECT_EQ(probe.all.at(0).Get(), copy->Find("List/one"));
    EXPECT_EQ(&probe.Friend->Owner(), copy->Find("List/Friend"));
    EXPECT_EQ(probe.Friend->Friend.Get(), &probe);
}

TEST_F(SceneTest, BrokenTemplatesFailToLoad)
{
    // In turn: an unknown behaviour, an unknown field, a value of the wrong type, a reference to
    // no node, an unknown base, an unknown variable and a repeated key. Parse alone has to throw,
    // before anything is instantiated.
    for (const char* yaml : {"{Prob: {}}", "{Probe: {sped: 1}}", "{Probe: {speed: fast}}", "{Probe: {Friend: nobody}}",
                             "{extends: nothing}", "{name: $unknown}", "{Probe: {}, Probe: {}}"})
        EXPECT_THROW(Template::Parse(yaml), Error) << yaml;
}

// A layer is kept in a byte, so a number beyond the layers must be turned away rather than cut short.
TEST_F(SceneTest, ANumberThatNoLayerHasIsRefusedAndTheLayerKept)
{
    const Ref<SceneObject> object = SceneObject::Create("object");
    object->SetLayer(Layers::MaxCount - 1);
    // MaxCount is the first number past the end. Cut to a byte, 256 + 3 would become 3 and look
    // like a proper layer, and -1 would become 255.
    for (const int layer : {-1, Layers::MaxCount, 256 + 3})
        EXPECT_THROW(object->SetLayer(layer), Error) << layer;
    EXPECT_EQ(object->Layer(), Layers::MaxCount - 1);
}

TEST_F(SceneTest, PlacementSurvivesANewParent)
{
    // The parent turns, scales and is half turned, so the child keeps its world placement only if
    // its local position, rotation and scale all make up for it. Going there and back through
    // floats rounds, hence the tolerance.
    const Ref<SceneObject> parent = Spawn("{position: [5, 1], scale: 2, rotation: 90, halfTurned: true}");
    const Ref<SceneObject> child = Spawn("{position: [1, 2], rotation: 30}");
    child->SetParent(parent);
    EXPECT_LT(Distance(child->Position(), {1, 2}), 1e-4f);
    EXPECT_LT(Distance(child->Right(), Vector2::FromAngle(30)), 1e-4f);
    // The axis carries length as well as direction, so the parent's scale of 2 would show here if
    // it leaked into the child.
    EXPECT_LT(Distance(child->LocalToWorld().xAxis, Vector2::FromAngle(30)), 1e-4f);
}

// Under a parent that neither turns nor scales, a position finds the same local one, to the sign of a zero, as under
// the general inverse of that parent.
TEST_F(SceneTest, APositionUnderAMovedParentIsItsInverseBitForBit)
{
    const Ref<SceneObject> parent = Spawn("{position: [0, 2.5], children: {child: {}}}");
    SceneObject& child = *parent->Find("child");
    // Compares the bits because 0 and -0 are equal as floats. The cast needs a Vector2 of exactly
    // 8 bytes.
    const auto bits = [](Vector2 v) { return std::bit_cast<uint64_t>(v); };
    for (const Vector2 position : {Vector2{0, 2.5f}, Vector2{-0.0f, 2.5f}, Vector2{0, -0.0f}, Vector2{-0.0f, -1},
                                   Vector2{-0.0f, 4}, Vector2{1.25f, -7}}) {
        // The positions include the parent's own, where the difference is zero, and several with
        // -0, where a shortcut could lose the sign.
        const Vector2 expected = parent->InverseTransformPoint(position);
        child.SetPosition(position);
        EXPECT_EQ(bits(child.LocalPosition()), bits(expected)) << position.x << ", " << position.y;
        // Moves the child away first, so that the glide has to find the local position itself and
        // cannot pass on what SetPosition left.
        child.SetLocalPosition({9, 9});
        child.GlideTo(position);
        EXPECT_EQ(bits(child.LocalPosition()), bits(expected)) << position.x << ", " << position.y;
    }
}

// A move of an object whose world placement is up to date keeps it so in place. Whatever was moved, every node must
// stand exactly where a copy, which finds its placement afresh, stands.
TEST_F(SceneTest, MovedPlacementsMatchThoseFoundAfresh)
{
    // Uneven scale, rotation and a half turn at the root, with more turning and scaling below,
    // make the result depend on the exact steps taken.
    const Ref<SceneObject> root = Spawn(R"(
        {position: [5, 1], scale: [2, 3], rotation: 70, halfTurned: true,
         children: {mid: {position: [1, -2], rotation: -25, scale: 0.5,
                          children: {leaf: {position: [0.3, 0.7], rotation: 10}}}}})");
    SceneObject& mid = *root->Find("mid");
    SceneObject& leaf = *root->Find("mid/leaf");
    // `runs` below picks these by index, so a new move belongs at the end.
    const struct {
        const char* what;
        std::function<void()> act;
    } moves[] = {
        {"the root glides",
         [&] {
             root->GlideTo({-3.1f, 4.2f});
         }},
        {"the middle is set",
         [&] {
             mid.SetPosition({0.7f, 9.3f});
         }},
        {"the leaf glides",
         [&] {
             leaf.GlideTo({1.9f, -0.4f});
         }},
        {"the root is set locally",
         [&] {
             root->SetLocalPosition({2.5f, -6});
         }},
        {"the leaf is set",
         [&] {
             leaf.SetPosition({-8, 0.1f});
         }},
        {"the middle glides",
         [&] {
             mid.GlideTo({4.4f, 4.4f});
         }},
    };
    // A second move may follow the first with some or none of the placements read in between, and must still reach
    // what the first left stale or what a read found again.
    const std::vector<std::vector<const SceneObject*>> readsBetween = {{}, {&leaf}, {&mid}, {root.Get()}};
    // Stands for "no second move" in `runs`; no real index reaches it.
    constexpr size_t None = SIZE_MAX;
    // First move, second move, and the entry of `readsBetween` that is read between them. {0, 3,
    // 1} glides the root, reads the leaf and then sets the root locally.
    const struct {
        size_t first;
        size_t second;
        size_t reads;
    } runs[] = {{0, None, 0}, {1, None, 0}, {2, None, 0}, {3, None, 0}, {4, None, 0}, {5, None, 0},
                {0, 3, 0},    {0, 3, 1},    {0, 3, 2},    {0, 3, 3},    {0, 1, 1},    {1, 5, 0},
                {1, 5, 1},    {5, 0, 1},    {5, 0, 2},    {3, 2, 2}};
    for (const auto& run : runs) {
        // Brings the three worlds up to date, the state in which a move updates in place. The runs
        // share one tree, so each starts where the one before left it.
        for (const SceneObject* node : {root.Get(), &mid, &leaf})
            node->LocalToWorld();
        moves[run.first].act();
        std::string what = moves[run.first].what;
        if (run.second != None) {
            what += ", then";
            for (const SceneObject* node : readsBetween[run.reads]) {
                node->LocalToWorld();
                what += " with " + node->name + " read,";
            }
            moves[run.second].act();
            what += std::string(" ") + moves[run.second].what;
        }
        // Copied only after the moves, so the twin has the same local values but none of the
        // worlds found earlier. Both must then agree exactly, without a tolerance.
        const Ref<SceneObject> twin = SceneObject::Instantiate(*root);
        const SceneObject* twins[] = {twin.Get(), twin->Find("mid"), twin->Find("mid/leaf")};
        const SceneObject* nodes[] = {root.Get(), &mid, &leaf};
        for (int i = 0; i < 3; ++i) {
            const Affine& moved = nodes[i]->LocalToWorld();
            const Affine& afresh = twins[i]->LocalToWorld();
            EXPECT_EQ(moved.origin, afresh.origin) << what << ", " << nodes[i]->name;
            EXPECT_EQ(moved.xAxis, afresh.xAxis) << what << ", " << nodes[i]->name;
            EXPECT_EQ(moved.yAxis, afresh.yAxis) << what << ", " << nodes[i]->name;
        }
        twin->DestroyNow();
    }
}

// A move reaches every child whose world was found since the last, however many were, and whatever became of the
// last one read: changed on its own and read again, given another parent, or destroyed and gone.
TEST_F(SceneTest, AMoveReachesEveryChildReadSinceTheLast)
{
    // What happens to the last child read before the parent moves again. The child passed in may
    // be gone when the call returns.
    const struct {
        const char* what;
        std::function<void(SceneObject&)> act;
    } afterReads[] = {
        {"nothing", [](SceneObject&) {}},
        {"scaled and read again",
         [](SceneObject& child) {
             child.SetLocalScale(3);
             child.LocalToWorld();
         }},
        {"given another parent", [](SceneObject& child) { child.SetParent(nullptr); }},
        {"destroyed",
         [](SceneObject& child) {
             child.DestroyNow();
             // Lets go of the destroyed object for real, so that anything still remembering it as
             // the last one read would be left with a dead pointer.
             Object::DrainReleaseQueue();
         }},
    };
    for (const auto& after : afterReads) {
        // Each bit stands for one child to read: 5 is 0101, so a and c/leaf are read, and the last
        // read is c. Sixteen values cover every choice of the four.
        for (unsigned reads = 0; reads < 16; ++reads) {
            const Ref<SceneObject> parent = Spawn(R"(
                {position: [5, 1], rotation: 30,
                 children: {a: {position: [1, 0]}, b: {position: [0, 1], scale: 2},
                            c: {position: [-1, 0], children: {leaf: {position: [2, 2]}}}, d: {position: [0, -1]}}})");
            // A first move, so that the reads below are the ones made since the last.
            parent->GlideTo({2, 3});
            // Reading the leaf finds its parent's world too.
            const SceneObject* readers[] = {parent->Find("a"), parent->Find("b"), parent->Find("c/leaf"),
                                            parent->Find("d")};
            SceneObject* lastRead = nullptr;
            for (int i = 0; i < 4; ++i) {
                if (reads & (1u << i)) {
                    readers[i]->LocalToWorld();
                    // The direct child, also where the leaf below it was the one read. This relies
                    // on the children standing in the order a, b, c, d, as `readers` does.
                    lastRead = &parent->Child(i);
                }
            }
            // With no reads there is nothing to act on, and the second move is tested alone.
            if (lastRead)
                after.act(*lastRead);
            parent->GlideTo({-4, 7});

            const std::string what = std::to_string(reads) + ", the last read " + after.what;
            const Ref<SceneObject> twin = SceneObject::Instantiate(*parent);
            for (const char* path : {"a", "b", "c", "c/leaf", "d"}) {
                const SceneObject* node = parent->Find(path);
                // The child was destroyed or given away, so the copy lacks it as well, along with
                // anything below it.
                if (!node)
                    continue;
                EXPECT_EQ(node->LocalToWorld().origin, twin->Find(path)->LocalToWorld().origin) << what << ", " << path;
                EXPECT_EQ(node->LocalToWorld().xAxis, twin->Find(path)->LocalToWorld().xAxis) << what << ", " << path;
            }
            twin->DestroyNow();
            parent->DestroyNow();
        }
    }
}

// A child that an unplaced parent had found fresh, and that outlived it, follows the moves of the parent that it is
// given next.
TEST_F(SceneTest, AChildCutLooseByItsParentsEndFollowsItsNextParent)
{
    // Made without the scene, so this reference alone keeps it alive. The child has a reference of
    // its own and outlives it.
    Ref<SceneObject> unplaced = Make<SceneObject>("unplaced");
    const Ref<SceneObject> child = SceneObject::Create("child", unplaced);
    child->SetLocalPosition({1, 0});
    // Finds the child's world while the old parent is still there; that must not make the next
    // parent believe the child needs no update.
    child->LocalToWorld();
    unplaced = nullptr;
    Object::DrainReleaseQueue();
    // The rest would prove nothing if the old parent were still attached.
    ASSERT_EQ(child->Parent(), nullptr);

    const Ref<SceneObject> parent = Spawn("{position: [5, 1]}");
    // Keeps the local (1, 0), so the child stands at (5 + 1, 1 + 0). Reading it makes its world
    // fresh under the new parent, before the glide has to move it to (-2 + 1, 3).
    child->SetParent(parent, false);
    EXPECT_EQ(child->Position(), Vector2(6, 1));
    parent->GlideTo({-2, 3});
    EXPECT_EQ(child->Position(), Vector2(-1, 3));
}

// A teleport of an object or of an ancestor shows in the counts below it, also one to where it already stood, while a
// glide shows nowhere; and a moved parent still moves its children.
TEST_F(SceneTest, TeleportsReachTheDescendantsAndGlidesDoNot)
{
    const Ref<SceneObject> parent = Spawn("{position: [5, 1]}");
    const Ref<SceneObject> child = Spawn("{position: [1, 2]}");
    child->SetParent(parent);
    // The cases run one after another on the same two objects. Taking the child from its parent
    // has to stay last, since the cases before it need the pair.
    const struct {
        const char* what;
        std::function<void()> act;
        bool parentCounts;
        bool childCounts;
    } cases[] = {
        {"the parent glides away",
         [&] {
             parent->GlideTo({7, 1});
         },
         false, false},
        {"the parent glides to where it is", [&] { parent->GlideTo(parent->Position()); }, false, false},
        {"the child glides to where it is", [&] { child->GlideTo(child->Position()); }, false, false},
        {"the parent is set to where it is", [&] { parent->SetPosition(parent->Position()); }, true, true},
        {"the parent is teleported",
         [&] {
             parent->SetLocalPosition({2, 2});
         },
         true, true},
        {"the child is set to where it is", [&] { child->SetPosition(child->Position()); }, false, true},
        {"the child gets another parent", [&] { child->SetParent(nullptr); }, false, true},
    };
    for (const auto& each : cases) {
        const uint64_t parentBefore = parent->TeleportCount();
        const uint64_t childBefore = child->TeleportCount();
        // No case moves the child relative to its parent, so the offset must survive while they
        // are joined, whichever of the two was moved.
        const Vector2 offset = child->Position() - parent->Position();
        each.act();
        EXPECT_EQ(parent->TeleportCount() > parentBefore, each.parentCounts) << each.what;
        EXPECT_EQ(child->TeleportCount() > childBefore, each.childCounts) << each.what;
        if (child->Parent()) {
            EXPECT_LT(Distance(child->Position() - parent->Position(), offset), 1e-4f) << each.what;
        }
    }
}

// A new parent that keeps the local placement carries the whole branch along, whether its worlds were stale or fresh,
// and counts as a teleport of the branch.
TEST_F(SceneTest, ANewParentThatKeepsTheLocalPlacementCarriesTheBranch)
{
    for (const bool readFirst : {false, true}) {
        const Ref<SceneObject> from = Spawn(R"(
            {position: [5, 1], rotation: 40,
             children: {mover: {position: [1, 2], scale: 2, children: {leaf: {position: [0.5, -1]}}}}})");
        const Ref<SceneObject> to = Spawn("{position: [-3, 4], scale: [2, 3], rotation: 70, halfTurned: true}");
        SceneObject& mover = *from->Find("mover");
        SceneObject& leaf = *from->Find("mover/leaf");
        // Leaves the worlds of the branch stale. Reading the leaf then also refreshes the mover
        // above it, which gives the other starting state.
        from->GlideTo({6, 2});
        if (readFirst)
            leaf.LocalToWorld();
        // Taken from the new parent, so the branch must end up with a newer count than the object
        // it now hangs under.
        const uint64_t before = to->TeleportCount();
        mover.SetParent(to.Get(), false);
        EXPECT_EQ(mover.LocalPosition(), Vector2(1, 2)) << readFirst;
        EXPECT_GT(mover.TeleportCount(), before) << readFirst;
        EXPECT_GT(leaf.TeleportCount(), before) << readFirst;
        // Copies the new parent with the branch in it, so the twin shows where the kept local
        // values lead beneath it.
        const Ref<SceneObject> twin = SceneObject::Instantiate(*to);
        const SceneObject* nodes[] = {&mover, &leaf};
        const SceneObject* twins[] = {twin->Find("mover"), twin->Find("mover/leaf")};
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(nodes[i]->LocalToWorld().origin, twins[i]->LocalToWorld().origin) << readFirst << i;
            EXPECT_EQ(nodes[i]->LocalToWorld().xAxis, twins[i]->LocalToWorld().xAxis) << readFirst << i;
        }
        twin->DestroyNow();
        from->DestroyNow();
        to->DestroyNow();
    }
}

TEST_F(SceneTest, ARoutineMayStopItselfAndAnErrorEndsOnlyItsOwn)
{
    // The probes are disabled, which keeps enable, start and frame marks out of the notes, while
    // routines can still be started on them.
    Probe& probe = *Spawn("{Probe: {enabled: false}}")->Get<Probe>();
    Probe& other = *Spawn("{name: b, Probe: {enabled: false}}")->Get<Probe>();
    Heard();
    const Ref<RoutineRun> run = probe.StartRoutine(probe.CountThenHide());
    other.StartRoutine(other.Throw());
    // StartRoutine runs up to the first wait at once, so one "r" is heard before any frame.
    EXPECT_EQ(Heard(), "ar ");

    const Testing::ExpectedErrors expected("broken routine");
    // The first frame gives the second "r" and the next one "!". Five frames make 0.1 seconds,
    // enough for the other routine's wait of 0.05 to end in its error.
    Frames(5);
    EXPECT_EQ(Heard(), "ar a! ");
    EXPECT_FALSE(run->IsRunning());
}

} // namespace

// Any mix of reads, moves, changes of a child's own placement, new parents, new places among the siblings,
// destructions and new children leaves every placement and teleport count as finding them anew would give.
TEST_F(SceneTest, PlacementsSurviveAnyMixOfChanges)
{
    // A fixed seed, so that a failing run can be repeated.
    std::mt19937 random(7);
    // From 0 to count - 1. A count of 0 would wrap round, so callers must pass at least 1.
    const auto pick = [&](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); };
    const auto number = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
    // An object beside the teleport count that the test expects of it, worked out without asking
    // the object.
    struct Node {
        Ref<SceneObject> object;
        uint64_t teleports;
    };
    int named = 0;
    const Ref<SceneObject> root = SceneObject::Create("root");
    root->SetLocalPosition({1, 2});
    // The model's running number: a teleport takes the next one and gives it to the whole branch.
    // It starts from the root's count, as earlier teleports may have raised it.
    uint64_t teleports = root->TeleportCount();
    std::vector<Node> nodes{{root, teleports}};
    // Callers use the result unchecked, so everything below the root must be listed in `nodes`.
    const auto find = [&](const SceneObject* object) {
        return std::ranges::find(nodes, object, [](const Node& node) { return node.object.Get(); });
    };
    // Walks the branch with a stack and gives the count to the top and to all below it.
    const auto teleportBelow = [&](SceneObject& top, uint64_t count) {
        std::vector<SceneObject*> below{&top};
        while (!below.empty()) {
            SceneObject* object = below.back();
            below.pop_back();
            find(object)->teleports = count;
            for (const Ref<SceneObject>& child : object->Children())
                below.push_back(child);
        }
    };
    // The path from the root, such as "n0/n3", by which the same node is found in a copy. The
    // object must be under the root; the root itself gives an empty path.
    const auto relative = [&](const SceneObject& object) {
        std::string path;
        for (const SceneObject* at = &object; at != root.Get(); at = at->Parent())
            path = path.empty() ? at->name : at->name + "/" + path;
        return path;
    };
    // Each new node may hang under any earlier one, so the first shape is random too. The running
    // number keeps names unique, which the paths depend on.
    for (int i = 0; i < 6; ++i)
        nodes.push_back(
            {SceneObject::Create("n" + std::to_string(named++), nodes[pick(nodes.size())].object), teleports});

    std::string done;
    for (int step = 0; step < 20000 && !HasFailure(); ++step) {
        // Refers to the object and not to its entry, so it stays valid when `nodes` grows or
        // shrinks below.
        SceneObject& object = *nodes[pick(nodes.size())].object;
        // The root must stay in place, as paths and copies start from it, so it is neither moved
        // to another parent nor destroyed.
        const bool below = &object != root.Get();
        switch (pick(11)) {
        case 0:
        case 1:
            object.LocalToWorld();
            done += "r";
            break;
        case 2:
            object.GlideTo({number(-9, 9), number(-9, 9)});
            done += "g";
            break;
        case 3:
            object.SetLocalPosition({number(-9, 9), number(-9, 9)});
            // Only this and the changes of parent raise the expected count. Glides, scale,
            // rotation, half turns and sibling order leave it alone.
            teleportBelow(object, ++teleports);
            done += "t";
            break;
        case 4:
            object.SetLocalScale({number(0.5f, 2), number(0.5f, 2)});
            done += "s";
            break;
        case 5:
            object.SetLocalRotation(number(-180, 180));
            done += "o";
            break;
        case 6:
            object.SetHalfTurned(pick(2) == 0);
            done += "h";
            break;
        case 7:
            if (below) {
                SceneObject* parent = nodes[pick(nodes.size())].object;
                // Chooses the present parent more often than chance would, to exercise leaving and
                // coming straight back.
                if (pick(3) == 0)
                    parent = object.Parent();
                // A parent from the object's own branch would close a circle, so that choice also
                // becomes a trip away and back.
                if (parent->IsChildOf(object) || parent == object.Parent()) {
                    // Away and back again.
                    SceneObject* old = object.Parent();
                    object.SetParent(nullptr, false);
                    object.SetParent(old, false);
                    // Two changes of parent count as two teleports, even though the object ends
                    // where it began.
                    teleports += 2;
                    done += "b";
                } else {
                    object.SetParent(parent, pick(2) == 0);
                    ++teleports;
                    done += "p";
                }
                teleportBelow(object, teleports);
            }
            break;
        case 8:
            if (below) {
                object.SetSiblingIndex(static_cast<int>(pick(4)));
                done += "i";
            }
            break;
        case 9:
            if (below && nodes.size() > 4) {
                // Done while the branch is still whole, since IsChildOf needs the parents, and it
                // must also be true of the object itself. Dropping these references lets the drain
                // below free the branch; until then the parent's reference keeps the object alive.
                std::erase_if(nodes, [&](const Node& node) { return node.object->IsChildOf(object); });
                object.DestroyNow();
                Object::DrainReleaseQueue();
                done += "x";
            }
            break;
        case 10:
            if (nodes.size() < 14) {
                nodes.push_back(
                    {SceneObject::Create("n" + std::to_string(named++), &object), find(&object)->teleports});
                done += "c";
            }
            break;
        }
        // Two steps in three go unchecked, so that several changes pile up before anything is
        // compared.
        if (pick(3) != 0)
            continue;
        const Ref<SceneObject> twin = SceneObject::Instantiate(*root);
        for (const Node& node : nodes) {
            // Reading a node refreshes it, so half are left unread to carry stale worlds into the
            // steps that follow.
            if (pick(2) == 0)
                continue;
            const SceneObject* copy = node.object.Get() == root.Get() ? twin.Get() : twin->Find(relative(*node.object));
            ASSERT_NE(copy, nullptr);
            const Affine& world = node.object->LocalToWorld();
            const Affine& fresh = copy->LocalToWorld();
            EXPECT_EQ(world.origin, fresh.origin) << node.object->name << " after " << done;
            EXPECT_EQ(world.xAxis, fresh.xAxis) << node.object->name << " after " << done;
            EXPECT_EQ(world.yAxis, fresh.yAxis) << node.object->name << " after " << done;
            EXPECT_EQ(node.object->TeleportCount(), node.teleports) << node.object->name << " after " << done;
        }
        twin->DestroyNow();
        // Keeps the last 60 letters, enough to show in a failure what led up to it.
        if (done.size() > 60)
            done.erase(0, done.size() - 60);
    }
}

// Behaviours that come back, new ones, and ones that leave again before the next frame all take their turns by age,
// however old or young they are beside those that stayed.
TEST_F(SceneTest, ComebacksTakeTheirTurnsByAge)
{
    std::mt19937 random(11);
    std::vector<Ref<SceneObject>> objects;
    // Names objects by their index, so the order of the list is also the order of creation.
    const auto add = [&] {
        objects.push_back(SceneObject::Create("o" + std::to_string(objects.size())));
        objects.back()->Add<Probe>();
    };
    for (int i = 0; i < 24; ++i)
        add();
    for (int frame = 0; frame < 300 && !HasFailure(); ++frame) {
        // Up to six changes before a frame, so one object may come and go several times between
        // two turns.
        for (int change = std::uniform_int_distribution(0, 6)(random); change > 0; --change) {
            SceneObject& object = *objects[std::uniform_int_distribution<size_t>(0, objects.size() - 1)(random)];
            switch (std::uniform_int_distribution(0, 3)(random)) {
            case 0: object.SetActive(!object.IsActive()); break;
            case 1:
                // There and gone, or gone and back, before the frame.
                object.SetActive(!object.IsActive());
                object.SetActive(!object.IsActive());
                break;
            case 2:
                if (objects.size() < 60)
                    add();
                break;
            case 3:
                // Draws the state of every object anew, so that many leave and return in the same
                // frame.
                for (const Ref<SceneObject>& each : objects)
                    each->SetActive(std::uniform_int_distribution(0, 1)(random) == 0);
                break;
            }
        }
        // The model: the active objects in order of creation, one frame mark each.
        std::string expected;
        for (const Ref<SceneObject>& object : objects)
            if (object->IsActive())
                expected += object->name + "f ";
        // Drops the marks made by the changes themselves.
        Heard();
        Frames(1);
        std::string turns;
        std::istringstream heard(Heard());
        for (std::string word; heard >> word;)
            if (word.back() == 'f')
                turns += word + " ";
        ASSERT_EQ(turns, expected) << "frame " << frame;
    }
}

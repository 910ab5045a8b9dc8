/*
 * Drives an Animator through controllers written as YAML or built from tracks, and checks the
 * order of its callbacks and the pose it leaves on the scene. The Noting state behaviour and the
 * animation events both write to the Diary on the animator's object, so one list shows enters,
 * exits and events in sequence. Tests set parameters, run whole frames with Run and empty the
 * diary with Take. Pose tests read the scene objects instead: a clip works on top of the rest
 * pose, which comes back once no state moves it.
 */
#include "engine/animation/Animator.h"

#include "engine/Loop.h"
#include "engine/animation/AnimationEventListener.h"
#include "engine/animation/AnimationReader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes the callbacks of its animator: "+state", "-state" and event names.
class Diary final : public Behaviour, public AnimationEventListener {
public:
    // Runs inside the animator's own callback, so a test can change or destroy the animator in the
    // middle of its update.
    std::function<void(const std::string&)> react;

    void Note(const std::string& entry)
    {
        // Recorded before the reaction, so the entry is kept even if the reaction destroys the
        // object.
        m_entries.push_back(entry);
        if (react) {
            react(entry);
        }
    }

    // Empties the diary, so each expectation sees only what came since the last one.
    std::vector<std::string> Take() { return std::exchange(m_entries, {}); }

    bool OnAnimationEvent(std::string_view name) override
    {
        Note(std::string(name));
        return true;
    }

private:
    std::vector<std::string> m_entries;
};

// Expects a Diary on the same object as the animator; a controller that names Noting on an object
// without one would dereference null.
class Noting final : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int) override
    {
        animator.Owner().Get<Diary>()->Note("+" + std::string(state.name));
    }

    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int) override
    {
        animator.Owner().Get<Diary>()->Note("-" + std::string(state.name));
    }
};

class AnimatorTest : public testing::Test {
protected:
    // The YAML refers to Noting by this name, so it is registered before a test can read any.
    AnimatorTest() { StateBehaviours::Add<Noting>("Noting"); }
    ~AnimatorTest() override { Scene::I().Clear(); }

    void Use(const std::string& yaml)
    {
        animator.SetController(ReadAnimation(Value::Parse(yaml, "test.yaml"), "test")->As<AnimatorController>());
    }

    // The first state is a looping clip of these tracks and the second a pose of none.
    void UseTracks(const std::vector<AnimationClip::Track>& tracks)
    {
        const std::vector<AnimatorController::State> states = {
            {"walk", Make<AnimationClip>("walk", 1, true, tracks, std::vector<AnimationClip::Event>{})},
            {"still", Make<AnimationClip>("still", 0, false, std::vector<AnimationClip::Track>{},
                                          std::vector<AnimationClip::Event>{})},
        };
        animator.SetController(Make<AnimatorController>(std::vector{AnimatorController::Layer{states}}));
    }

    // In frames of a length that floats hold exactly.
    static void Run(float seconds)
    {
        // A length that is no multiple of Frame is rounded up to whole frames.
        for (float done = 0; done < seconds; done += Frame) {
            Loop::RunFrame(Frame);
        }
    }

    // One sixteenth of a second: Run(0.5f) is exactly eight frames, and clip ends at such times
    // are met without drift.
    static constexpr float Frame = 0.0625f;
    Ref<SceneObject> root = SceneObject::Create("root");
    // The body hangs under rig and not directly under root, so a track that names it must be
    // resolved below the animator's children.
    Ref<SceneObject> body = SceneObject::Create("body", SceneObject::Create("rig", root));
    SpriteRenderer& sprite = body->Add<SpriteRenderer>();
    Diary& diary = root->Add<Diary>();
    Animator& animator = root->Add<Animator>();
};

TEST_F(AnimatorTest, AClipFiresItsEventsThenEndsOnce)
{
    // Plain event times are fractions of the clip and those with an s are seconds: here 1 is the
    // end at 0.5 s and 0.25s is the middle.
    Use("{behaviours: Noting, states: {rest: , hit: {length: 0.5, events: {0: first, 0.25s: mid, 1: last}}}}");
    animator.Play("hit");
    EXPECT_TRUE(animator.CurrentState().IsName("hit"));
    EXPECT_THAT(diary.Take(), IsEmpty());
    // Play shows in CurrentState at once, but the enter callback waits for the next update. An
    // update of no length enters the state without firing the event at 0.
    animator.Update(0);
    EXPECT_THAT(diary.Take(), ElementsAre("+hit"));
    Run(2);
    EXPECT_THAT(diary.Take(), ElementsAre("first", "mid", "last", "-hit"));

    // Starts at 0.75 of 0.5 s, which is 0.375 s, so two frames reach the end exactly. The events
    // before the start are passed over.
    animator.Play("hit", 0, 0.75f);
    Run(0.125f);
    EXPECT_THAT(diary.Take(), ElementsAre("+hit", "last", "-hit"));
}

TEST_F(AnimatorTest, ALoopFiresEachRunAndLeavesAtItsEndWhenAsked)
{
    Use("{behaviours: Noting, states: {idle: {length: 0.25, loop: true, events: {0: tick}, after: {todeath: death}},"
        " death: }}");
    // One long update crosses the loop's start at 0, 0.25 and 0.5 s, and each gives its tick.
    animator.Update(0.6f);
    EXPECT_THAT(diary.Take(), ElementsAre("+idle", "tick", "tick", "tick"));
    animator.SetBool("todeath", true);
    // The loop now stands at 0.6625 s and its run ends at 0.75 s. An "after" transition waits for
    // that end, which the next Run passes, and no fourth tick comes at the moment of leaving.
    Run(Frame);
    EXPECT_THAT(diary.Take(), IsEmpty());
    Run(1);
    EXPECT_THAT(diary.Take(), ElementsAre("-idle", "+death"));
}

TEST_F(AnimatorTest, TriggersWaitToBeUsedAndARestartIsNoExit)
{
    Use("{behaviours: Noting, any: {again: run}, states: {born: {length: 0.25, next: run},"
        " run: {length: 1, on: {end: dead}}, dead: }}");
    // The first state has no use for this trigger, so it stays set through born until run takes it
    // at once.
    animator.SetTrigger("end");
    Run(0.5f);
    EXPECT_THAT(diary.Take(), ElementsAre("+born", "-born", "+run", "-run", "+dead"));

    // The two runs last 1.5 s together, longer than the clip, but the second trigger rewinds it at
    // 0.75 s. The end is never reached, and the restart shows as a second enter with no exit
    // between.
    animator.SetTrigger("again");
    Run(0.75f);
    animator.SetTrigger("again");
    Run(0.75f);
    EXPECT_THAT(diary.Take(), ElementsAre("-dead", "+run", "+run"));
}

// A pose that only a parameter can leave waits for one to be written: set by code, or used up by another layer.
TEST_F(AnimatorTest, APoseAtRestWakesForEveryParameterThatIsWritten)
{
    Use("{states: {idle: {on: {start: wait}}, wait: {length: 0.5, loop: true, after: {go: moving}}, moving: },"
        " layers: {watch: {states: {calm: {on: {not go: alarmed}}, alarmed: }}}}");
    const auto states = [&] {
        return std::string(animator.CurrentState(0).name) + " " + std::string(animator.CurrentState(1).name);
    };
    // Set before the first frame, because calm leaves as soon as go is not set. Idle has no use
    // for go, so both layers stay where they are.
    animator.SetTrigger("go");
    Run(1);
    EXPECT_EQ(states(), "idle calm");
    animator.SetTrigger("start");
    Run(Frame);
    EXPECT_EQ(states(), "wait calm");
    // The loop in wait ends and its "after" uses up go. That is itself a write, and it must wake
    // the second layer, whose condition "not go" has just come true.
    Run(0.5f);
    EXPECT_EQ(states(), "moving alarmed");
}

TEST_F(AnimatorTest, ABoolHoldsItsStateWithoutRestartingIt)
{
    Use("{behaviours: Noting, any: {highlight: lit, not highlight: plain}, states: {plain: , lit: }}");
    // The condition then holds for eight frames, yet lit is entered once: a transition from any
    // state does not lead into the state that is already playing as long as a bool asks for it.
    // The first state is still entered before it is left.
    animator.SetBool("highlight", true);
    Run(0.5f);
    animator.SetBool("highlight", false);
    Run(0.5f);
    EXPECT_THAT(diary.Take(), ElementsAre("+plain", "-plain", "+lit", "-lit", "+plain"));
}

TEST_F(AnimatorTest, HidingAndSwappingRewindWithoutAnExit)
{
    const std::string yaml = "{behaviours: Noting, any: {go: other}, states: {show: {length: 1}, other: }}";
    Use(yaml);
    Run(0.75f);
    animator.SetTrigger("go");
    // Hiding drops the trigger set before it, and the one set while hidden is lost as well, since
    // other is never entered. Showing starts the first state afresh: 0.75 s twice would pass the
    // clip's end if the time were kept.
    root->SetActive(false);
    animator.SetTrigger("go");
    Run(1);
    root->SetActive(true);
    Run(0.75f);
    // A new controller rewinds too, even with the same content, and the state that was playing
    // gets no exit.
    Use(yaml);
    Run(0.75f);
    EXPECT_THAT(diary.Take(), ElementsAre("+show", "+show", "+show"));
}

TEST_F(AnimatorTest, ParametersOutliveControllersThatDoNotUseThem)
{
    const std::string lamp = "{behaviours: Noting, any: {lit: glow}, states: {plain: , glow: }}";
    const std::string clerk = "{behaviours: Noting, any: {wait: held}, states: {idle: , held: }}";
    Use(lamp);
    // The lamp controller does not know wait, nor the clerk lit, yet both values are kept until a
    // controller that uses them is set.
    animator.SetTrigger("wait");
    animator.SetBool("lit", true);
    Use(clerk);
    Run(0.25f);
    EXPECT_THAT(diary.Take(), ElementsAre("+idle", "-idle", "+held"));
    Use(lamp);
    Run(0.25f);
    EXPECT_THAT(diary.Take(), ElementsAre("+plain", "-plain", "+glow"));
    // The trigger was used up on the clerk's first turn, so this time idle stays. A bool such as
    // lit would still hold.
    Use(clerk);
    Run(0.25f);
    EXPECT_THAT(diary.Take(), ElementsAre("+idle"));

    animator.SetController(nullptr);
    // Parameters can be written with no controller set, and the next one finds them.
    animator.SetTrigger("wait");
    Use(clerk);
    Run(0.25f);
    EXPECT_THAT(diary.Take(), ElementsAre("+idle", "-idle", "+held"));
}

TEST_F(AnimatorTest, ACallbackMayTakeTheAnimatorElsewhere)
{
    // Each case lists what the diary must hold after its reaction to event a. Event b is missing
    // from them all: once the animator has been moved, stopped or destroyed, the rest of that
    // update must not go on. Destroying the root comes last, as no case could follow it.
    const std::pair<std::function<void()>, std::vector<std::string>> cases[] = {
        {[&] { animator.Play("other"); }, {"+hit", "a", "+other"}},
        {[&] { animator.SetController(nullptr); }, {"+hit", "a"}},
        {[&] { root->SetActive(false); }, {"+hit", "a"}},
        {[&] { root->DestroyNow(); }, {"+hit", "a"}},
    };
    // Keeps the diary alive past the last case, whose entries are read after its object is
    // destroyed.
    const Ref<Diary> kept = diary;
    for (const auto& test : cases) {
        root->SetActive(true);
        // The clip is shorter than one frame, so both of its events fall due in the same update.
        Use("{behaviours: Noting, states: {hit: {length: 0.01, events: {0.2: a, 0.4: b}}, other: }}");
        diary.react = [&](const std::string& entry) { entry == "a" ? test.first() : void(); };
        Run(0.25f);
        EXPECT_EQ(diary.Take(), test.second);
    }
}

TEST_F(AnimatorTest, CurvesLieOverTheRestPoseAndLayersOverEachOther)
{
    // The track for absent has no target and is ignored, without disturbing the others.
    Use("{states: {idle: {length: 1, body.y: [0, 2 linear], body.scale: 2, absent.x: 1}, still: },"
        " layers: {hit: {any: {hurt: flash}, states: {none: , flash: {length: 0.25, body.sx: 3, body.flash: 1,"
        " next: none}}}}}");
    body->SetLocalPosition({5, 1});
    body->SetLocalScale(0.5f);
    animator.SetTrigger("hurt");
    Run(0.125f);
    // After 0.125 s the curve gives 0.25, which is added to the resting y of 1. Scales multiply:
    // 0.5 times 2 is 1 for y, and the upper layer's 3 on top of that makes x 3.
    EXPECT_EQ(body->LocalPosition(), (Vector2{5, 1.25f}));
    EXPECT_EQ(body->LocalScale(), (Vector2{3, 1}));
    EXPECT_EQ(sprite.flash, 1);

    animator.Play("still");
    Run(0.5f);
    // The still state has no curves and the flash has ended after 0.25 s, so position, scale and
    // flash are back at rest.
    EXPECT_EQ(body->LocalPosition(), (Vector2{5, 1}));
    EXPECT_EQ(body->LocalScale(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(sprite.flash, 0);
}

TEST_F(AnimatorTest, ASpriteTrackSwapsFramesBesideNumbersOfTheSameNodeAndGivesTheSpriteBack)
{
    const auto page = [] { return Make<Sprite>(Make<Texture>(Bitmap(8, 8)), PixelRect{0, 0, 8, 8}); };
    const Ref<Sprite> rest = page(), first = page(), second = page();
    // The sprite track's values are indices into its list of sprites, and Step holds each until
    // the next key: first up to 0.5 s, second from there on. Number tracks for the same node stand
    // on both sides of it, so handling the sprite must not skip or disturb them.
    UseTracks({
        {"body", AnimatedProperty::Flash, Curve({{0, 1}}, false)},
        {"body", AnimatedProperty::Sprite, Curve({{0, 0, Ease::Step}, {0.5f, 1, Ease::Step}}, false), {first, second}},
        {"body", AnimatedProperty::Glow, Curve({{0, 0.5f}}, false)},
    });
    // Set after the controller but before the first frame, and still the sprite that is given back
    // at the end.
    sprite.sprite = rest;
    Run(0.25f);
    EXPECT_EQ(sprite.sprite.Get(), first.Get());
    EXPECT_EQ(sprite.flash, 1);
    EXPECT_EQ(sprite.glow, 0.5f);
    Run(0.5f);
    EXPECT_EQ(sprite.sprite.Get(), second.Get());

    animator.Play("still");
    Run(Frame);
    EXPECT_EQ(sprite.sprite.Get(), rest.Get());
    EXPECT_EQ(sprite.flash, 0);
    EXPECT_EQ(sprite.glow, 0);
}

// Both scales of a part often follow one curve, which is then found once for both: a track without a target between
// them must not leave the next one a value of its own.
TEST_F(AnimatorTest, TracksThatShareACurveEachTakeItsValue)
{
    const Curve rise({{0, 0}, {1, 2, Ease::Linear}}, false);
    const Curve swell({{0, 2}, {1, 4, Ease::Linear}}, false);
    UseTracks({
        {"body", AnimatedProperty::X, swell},
        {"absent", AnimatedProperty::X, rise},
        {"body", AnimatedProperty::Y, rise},
        {"body", AnimatedProperty::ScaleX, swell},
        {"body", AnimatedProperty::ScaleY, swell},
    });
    body->SetLocalPosition({1, 1});
    Run(0.25f);
    // At 0.25 s swell is 2.5 and rise is 0.5, each added to a rest of 1. Had the y track taken
    // over the value of swell, it would stand at 3.5.
    EXPECT_EQ(body->LocalPosition(), (Vector2{3.5f, 1.5f}));
    EXPECT_EQ(body->LocalScale(), (Vector2{2.5f, 2.5f}));
}

TEST_F(AnimatorTest, AFigureOfManyPartsPosesThemAllAndLetsThemAllRest)
{
    std::vector<SceneObject*> parts;
    std::vector<AnimationClip::Track> tracks;
    for (int i = 0; i < 70; ++i) {
        parts.push_back(SceneObject::Create("part" + std::to_string(i), root));
        parts.back()->SetLocalPosition({2, 3});
        tracks.push_back({parts.back()->name, AnimatedProperty::X, Curve({{0, 1}}, false)});
    }
    UseTracks(tracks);
    // Each part rests at x 2 and the clip adds 1, so all stand at 3 while it plays and at 2
    // afterwards. No track moves y, which must stay 3.
    const auto standAt = [&](float x) {
        return std::ranges::all_of(parts, [&](const SceneObject* part) {
            return part->LocalPosition() == Vector2{x, 3};
        });
    };
    Run(Frame);
    EXPECT_TRUE(standAt(3));
    animator.Play("still");
    Run(Frame);
    EXPECT_TRUE(standAt(2));
}

// A part that a clip has moved may be destroyed while its animator plays on: the animators around it, which look
// ahead to it, must not touch what is left of it.
TEST_F(AnimatorTest, APosedPartMayGoWhileItsAnimatorPlaysOn)
{
    std::vector<Animator*> figures;
    for (int i = 0; i < 4; ++i) {
        SceneObject& figure = *SceneObject::Create("figure" + std::to_string(i));
        SceneObject::Create("arm", &figure);
        figures.push_back(&figure.Add<Animator>());
    }
    for (Animator* figure : figures) {
        const std::vector<AnimatorController::State> states = {
            {"wave", Make<AnimationClip>(
                         "wave", 1, true,
                         std::vector<AnimationClip::Track>{{"arm", AnimatedProperty::X, Curve({{0, 1}}, false)}},
                         std::vector<AnimationClip::Event>{})},
        };
        figure->SetController(Make<AnimatorController>(std::vector{AnimatorController::Layer{states}}));
    }
    Run(Frame);
    // The last figure is the one that loses its arm, so the animators before it are those that
    // could look ahead to it. The first must still pose its own arm afterwards.
    SceneObject& arm = *figures.back()->Owner().Find("arm");
    EXPECT_EQ(arm.LocalPosition().x, 1);
    arm.DestroyNow();
    Run(4 * Frame);
    EXPECT_EQ(figures.front()->Owner().Find("arm")->LocalPosition().x, 1);
}

// Animators take their turns in the order in which they came to run. One that stops keeps its turn if it runs again
// before the frame is over, and otherwise leaves it.
TEST_F(AnimatorTest, AnAnimatorThatStopsLeavesItsTurnOnlyIfItIsStillStoppedAtTheEndOfTheFrame)
{
    std::vector<std::string> turns;
    const auto note = [&turns](const std::string& name) {
        return [&turns, name](const std::string&) { turns.push_back(name); };
    };
    std::map<std::string, SceneObject*> figures;
    for (const std::string name : {"a", "b", "c"}) {
        SceneObject& figure = *SceneObject::Create(name);
        figure.Add<Diary>().react = note(name);
        // The loop is as long as one frame, so each running animator ticks once per frame and the
        // list of ticks is the order of turns.
        figure.Add<Animator>().SetController(
            ReadAnimation(
                Value::Parse("{states: {beat: {length: 0.0625, loop: true, events: {0: tick}}}}", "test.yaml"), "test")
                ->As<AnimatorController>());
        figures[name] = &figure;
    }
    const auto frame = [&] {
        Run(Frame);
        return std::exchange(turns, {});
    };
    EXPECT_THAT(frame(), ElementsAre("a", "b", "c"));
    // Stopped and started again between two frames, a keeps its place. Below it stays stopped for
    // a whole frame and comes back behind the others.
    figures["a"]->SetActive(false);
    figures["a"]->SetActive(true);
    EXPECT_THAT(frame(), ElementsAre("a", "b", "c"));
    figures["a"]->SetActive(false);
    EXPECT_THAT(frame(), ElementsAre("b", "c"));
    figures["a"]->SetActive(true);
    EXPECT_THAT(frame(), ElementsAre("b", "c", "a"));

    // In the walk: b stops a, whose turn is to come, and c stops and restarts b, whose turn is over.
    figures["b"]->Get<Diary>()->react = [&](const std::string& entry) {
        note("b")(entry);
        figures["a"]->SetActive(false);
    };
    figures["c"]->Get<Diary>()->react = [&](const std::string& entry) {
        note("c")(entry);
        figures["b"]->SetActive(false);
        figures["b"]->SetActive(true);
    };
    // Stopped before its turn, a does not play in this frame. Restarting b after its turn must not
    // give it a second one.
    EXPECT_THAT(frame(), ElementsAre("b", "c"));
    // With the plain reactions back, the next frame shows that b has kept its place before c.
    figures["b"]->Get<Diary>()->react = note("b");
    figures["c"]->Get<Diary>()->react = note("c");
    EXPECT_THAT(frame(), ElementsAre("b", "c"));
    figures["a"]->SetActive(true);
    EXPECT_THAT(frame(), ElementsAre("b", "c", "a"));
}

TEST_F(AnimatorTest, AFadeKeepsTheAlphaThatCodeSetsAndIsUndoneForTheNextUser)
{
    const CanvasGroup& group = root->Add<CanvasGroup>();
    // Alpha curves multiply the alpha set by code. The active track ends on false for rig, which
    // also hides the body beneath it.
    Use("states: {fade: {length: 1, body.alpha: [1, 0 linear], alpha: [1, 0 linear], rig.active: [true, true, "
        "false]}}");
    Run(0.25f);
    // Written over the animated value, this becomes the new rest: at 0.5 s the curve is at 0.5, so
    // the body shows 0.5 * 0.5 = 0.25. The group was left at 1 and shows 0.5.
    sprite.color.a = 0.5f;
    Run(0.25f);
    EXPECT_EQ(sprite.color.a, 0.25f);
    EXPECT_EQ(group.alpha, 0.5f);

    Run(1);
    EXPECT_FALSE(body->IsActiveInHierarchy());
    // Disabling leaves the pose where it is, whereas hiding the root puts back the alpha that code
    // set. Shown again, the fade starts from its beginning, where rig is active.
    animator.SetEnabled(false);
    EXPECT_EQ(sprite.color.a, 0);
    animator.SetEnabled(true);
    root->SetActive(false);
    EXPECT_EQ(sprite.color.a, 0.5f);
    root->SetActive(true);
    Run(Frame);
    EXPECT_TRUE(body->IsActiveInHierarchy());
}

TEST_F(AnimatorTest, BrokenContentIsRefusedWithItsPlace)
{
    const std::pair<std::string, std::string> cases[] = {
        {"{next: nowhere}", "no state"},
        {"{lenght: 1}", "neither a field"},
        {"{length: 1, body.y: [0, 1 wobbly]}", "no ease"},
        {"{length: 1, events: {2s: late}}", "outside the clip"},
        {"{body.y: [0, 1]}", "needs a length"},
        {"{behaviours: Nobody}", "no state behaviour"},
    };
    for (const auto& test : cases) {
        // The state stands on the second line of the text, so each message must name test.yaml:2
        // besides the reason. The misspelt length is on purpose: an unknown key must be refused,
        // not ignored.
        EXPECT_THAT([&] { Use("states:\n  a: " + test.first); },
                    testing::ThrowsMessage<Error>(
                        testing::AllOf(testing::HasSubstr("test.yaml:2"), testing::HasSubstr(test.second))));
    }
}

} // namespace
} // namespace Engine

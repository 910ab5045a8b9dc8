/*
 * Checks the tables and art of actors against what the game expects of them. Each row of Actor has
 * its cells checked first, then its template and, if it is animated, its controller and clips. The
 * weights of the animation states and the art of the status effects follow. Findings go to a
 * report, and a check returns early only where what it would look at next is absent.
 */
#include "check/Checks.h"

#include "actors/AIType.h"
#include "actors/ActorSize.h"
#include "actors/ActorType.h"
#include "data/assets/AssetKeys.h"
#include "engine/animation/OverrideController.h"

namespace Velmora::Check {

namespace {

constexpr int32_t EnemyTeam = 2;
// Hundredths of a unit: as far as a normal enemy can fall behind before it is removed.
constexpr int32_t FarthestChase = 4000;

// The clip that an actor's controller gives for a state; without one the actor skips that state.
const AnimationClip* OwnClip(const AnimatorController& controller, std::string_view state)
{
    // The name compared is that of the replacement, not of the clip it replaces. A controller that
    // is no override gives null, even if it has a clip of that name.
    if (const auto* overriding = dynamic_cast<const OverrideController*>(&controller))
        for (const OverrideController::Override& entry : overriding->Overrides())
            if (entry.replacement && entry.replacement->Name() == state)
                return entry.replacement.Get();
    return nullptr;
}

// Looks only at the row itself and loads no assets. Many rules hang on another cell: size, for
// example, matters only to an actor that navigates.
void CheckActorCells(const Row& actor)
{
    actor.Expect(actor.Int("team") >= 1 && actor.Int("team") <= 5, "team", "must be 1 to 5");
    actor.Expect(actor.Int("boxcollider") >= 0 && actor.Int("boxcollider") <= 2, "boxcollider", "must be 0 to 2");
    actor.Expect(!actor.Has("rect") || actor.Ints("rect").size() == 4, "rect", "must be empty or four insets");

    const AIType behaviour = actor.As<AIType>("ai_type");
    // An empty ai_type is exempt, as are the two behaviours named here; any other needs
    // navigation.
    if (actor.Has("ai_type") && behaviour != AIType::Dummy && behaviour != AIType::HoldAttack)
        actor.Expect(actor.Flag("navigation"), "navigation", "an actor that walks needs it");
    // Sight is compared in the same hundredths, so 4000 is 40 units: a chasing enemy with 4000
    // passes and one with 3999 is reported.
    if (behaviour == AIType::Chase && actor.Int("team") == EnemyTeam)
        actor.Expect(actor.Int("sight_range") >= FarthestChase, "sight_range", "it would lose sight of the player");
    if (actor.Flag("navigation")) {
        const auto size = static_cast<int32_t>(actor.As<ActorSize>("size"));
        actor.Expect(size >= 1 && size <= 3, "size", "an actor that navigates needs one");
    }
    if (actor.Is("type", ActorType::Unit) || actor.Is("type", ActorType::Trap))
        actor.Expect(actor.Flag("animationControl"), "animationControl", "without it the actor never comes alive");

    // The cell is a list joined by '*', as in "ChestBox*OrganBoxReward", and is split so that
    // entries are looked up one by one.
    const std::vector<std::string> funcs = actor.Parts("funcs", '*');
    actor.Expect(!ListContains(funcs, "ChestBox") && !ListContains(funcs, "ChestBoxNeedKey"), "funcs",
                 "the player has no way to open a chest");
    if (actor.Flag("is_player")) {
        actor.Expect(!ListContains(funcs, "CollisionDamageFuncs"), "funcs", "the game adds CollisionDamageFuncs");
        actor.Expect(actor.Int("move_speed") > 0, "move_speed", "the walk to the lift would never end");
        actor.Expect(actor.Int("sight_range") >= 100, "sight_range", "must be at least 100");
    }
}

// Findings are placed at the controller's source, not at the actor's row; only a missing
// controller is placed at the row.
void CheckActorClips(Content& content, const Row& actor, const std::string& name)
{
    const auto* controller =
        content.NeedController(AssetKeys::GetAnimationControllerPath(name), actor.Place("animationControl"));
    if (!controller)
        return;
    const auto expect = [&](bool holds, std::string_view message) {
        content.report.Expect(holds, controller->sourceName, message);
    };
    // A state without a clip of its own passes, since the actor skips it; only a clip that is
    // there needs a length.
    for (const std::string_view state : {"born", "death", "reborn", "skill", "active"})
        if (const AnimationClip* clip = OwnClip(*controller, state))
            expect(clip->Length() > 0, fmt::format("the clip {} needs a length", state));
    // Goes through all the controller's clips, not just the five states above.
    for (const Ref<AnimationClip>& clip : controller->Clips())
        expect(!clip->Name().ends_with("_right"), "no clip faces right: the left one is flipped");
    if (actor.Flag("is_player")) {
        expect(!OwnClip(*controller, "born"), "a character must have no clip born, as the lift needs its view at once");
        // The clip must be an override, as OwnClip sees no other, and the event must be raised as
        // well; lacking either is the same finding.
        expect(OwnClip(*controller, "death") && Raises(*controller, "EvokeFailUI"),
               "a character's death must raise EvokeFailUI, or no defeat screen opens");
    }
}

// Needs the template to be there; without it neither the nodes nor the clips are looked at.
void CheckActorLook(Content& content, const Row& actor)
{
    const SceneObject* body =
        content.NeedTemplate(AssetKeys::GetActorPath(actor.Text("prefab")), actor.Place("prefab"));
    if (!body)
        return;
    const auto needNode = [&](const std::string& node) {
        actor.Expect(body->FindDeep(node), "prefab", fmt::format("the template needs a node {}", node));
    };
    if (actor.Is("type", ActorType::Unit))
        needNode("buffpmid");
    if (ListContains(actor.Parts("funcs", '*'), "OrganBoxReward")) {
        needNode("content");
        needNode("frame");
    }
    // Each player's template must have the part named by every row that names one, so a new part
    // in SkillNodeEffect has to be added to all the players.
    if (actor.Flag("is_player"))
        for (const Row& look : content.Table("SkillNodeEffect"))
            if (look.Has("player_part_name"))
                needNode(look.Text("player_part_name"));
    if (actor.Flag("animationControl"))
        CheckActorClips(content, actor, actor.Text("prefab"));
}

void CheckStateWeights(const Sheet& states)
{
    // The lookups below use the found rows unchecked, so a missing row ends the function. That
    // also means that only the first missing one is reported at a time.
    for (const std::string_view id : {"idle", "move", "attack", "dodge", "hurt", "gainloot", "born", "reborn", "death",
                                      "skill", "skill1", "skill2", "active", "activeidle", "inactive", "inactiveidle"})
        if (!states.Expect(states.Find(id), fmt::format("the game asks for row {}", id)))
            return;

    const auto weight = [&](std::string_view id) { return states.Find(id)->Int("weight"); };
    // Taken together the rules give an order, for example idle and move 1, born and skill 2, death
    // 3.
    states.Find("move")->Expect(weight("move") == weight("idle"), "weight", "idle and move must interrupt each other");
    for (const std::string_view id : {"born", "reborn", "skill", "gainloot", "active"})
        states.Find(id)->Expect(weight(id) > weight("idle"), "weight", "must be above that of idle");
    // Covers every row of the sheet, also those not listed above. The comparison is strict, so a
    // state that ties with death is reported.
    for (const Row& state : states)
        state.Expect(state.Key() == "death" || state.Int("weight") < weight("death"), "weight",
                     "must be below that of death");
}

void CheckStatusEffect(Content& content, const Row& effect)
{
    content.Need(AssetKeys::GetActorEffectPath(effect.Key()), effect.Place("name"));
    const auto* controller =
        content.NeedController(AssetKeys::GetActorEffectCtrlPath(effect.Key()), effect.Place("name"));
    if (!controller)
        return;
    for (const std::string_view part : {"born", "idle", "death"}) {
        // A part of the name is enough, so a clip "burn_idle" serves for idle.
        const auto named = [&](const Ref<AnimationClip>& clip) { return clip->Name().find(part) != std::string::npos; };
        effect.Expect(std::any_of(controller->Clips().begin(), controller->Clips().end(), named), "name",
                      fmt::format("{} needs a clip {}", controller->sourceName, part));
    }
}

} // namespace

void CheckActors(Content& content)
{
    // Both checks run for every row, so bad cells do not hide trouble with the template.
    for (const Row& actor : content.Table("Actor")) {
        CheckActorCells(actor);
        CheckActorLook(content, actor);
    }
    CheckStateWeights(content.Table("AnimationState"));
    for (const Row& effect : content.Table("ActorEffect"))
        CheckStatusEffect(content, effect);
}

} // namespace Velmora::Check

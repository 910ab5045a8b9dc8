/*
 * Checks that the art behind attacks exists and carries the nodes, clips and events that the game
 * relies on. Skill nodes are sorted by their script into bullets, sweeps, rays and summons, each
 * with its own rules, and most are tried with every effect name as a suffix. Buffs with an area,
 * organs that are worn and the beam follow. Tables lead to asset keys, and ControllerOf leads from
 * a loaded template to its clips.
 */
#include "check/Checks.h"

#include "battlefield/bullets/BulletEnums.h"
#include "battlefield/bullets/EmitterEnums.h"
#include "data/assets/AssetKeys.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "nodegraph/SkillNodeEntry.h"

namespace Velmora::Check {

namespace {

// Seconds. A blast that lingers for longer deals its damage again.
constexpr float LongestBlast = 0.25f;

// Null both for a template without an animator and for an animator without a controller. Callers
// must test for it, and report it like a missing clip or event.
const AnimatorController* ControllerOf(const SceneObject& root)
{
    const auto* animator = root.GetInChildren<Animator>(true);
    return animator ? animator->Controller() : nullptr;
}

// The damage of a sweep or a ray is dealt by an event of its animation.
void NeedAttack(Content& content, const std::string& key, std::string_view event, const std::string& place)
{
    if (const SceneObject* root = content.NeedTemplate(key, place)) {
        const AnimatorController* controller = ControllerOf(*root);
        content.report.Expect(controller && Raises(*controller, event), place,
                              fmt::format("{} must raise {}", key, event));
    }
}

// Stops without the template. With it, the node and the three clips are reported one by one, so a
// template with no controller gives three findings for clips.
void CheckWornOrgan(Content& content, const std::string& name, const std::string& place)
{
    const SceneObject* root = content.NeedTemplate(AssetKeys::GetActorPath("ActorOrgan/" + name), place);
    if (!root)
        return;
    content.report.Expect(root->FindDeep("shadow"), place, "the organ's template needs a node shadow");
    const AnimatorController* controller = ControllerOf(*root);
    for (const std::string_view state : {"idle", "move", "death"})
        content.report.Expect(controller && controller->FindClip(state), place,
                              fmt::format("the organ needs a clip {}", state));
}

// With the folder "arrow" and the suffixes "fire" and "default", the sprites are arrow_fire and
// arrow_default. Only arrow_default must exist, but whichever is drawn needs its row in
// BulletEffect.
void CheckBullet(Content& content, const Row& node, const std::vector<std::string>& suffixes)
{
    for (const std::string& suffix : suffixes) {
        const std::string name = node.Text("ani_folder") + "_" + suffix;
        const bool drawn = content.Find(AssetKeys::GetSpriteInAtlasPath("bullet_icon", name));
        node.Expect(drawn || suffix != "default", "ani_folder", fmt::format("bullet_icon has no sprite {}", name));
        node.Expect(!drawn || content.Table("BulletEffect").Find(name), "ani_folder",
                    fmt::format("{} needs a BulletEffect row", name));
    }
    // Follows the node to its emitter and on to that emitter's default projectile. A missing row
    // ends the chain without a finding here.
    const Row* emitter = content.Table("Emitter").Find(node.Int("emitter_id"));
    const Row* bullet = emitter ? content.Table("Projectile").Find(emitter->Int("projectile_default")) : nullptr;
    // The finding belongs to the emitter's row, as its shape is what has to fit the projectile's
    // movement.
    if (bullet && bullet->Is("move", BulletMoveType::CircleFollowOwner))
        emitter->Expect(emitter->Is("shape", EmitterShape::Circle), "shape", "bullets that circle need Circle");
}

// Expects the suffixes to include "default", which CheckAttackLooks appends; without it
// CheckBullet would never insist on a sprite.
void CheckNodeLooks(Content& content, const Row& node, const std::vector<std::string>& suffixes)
{
    const std::string& script = node.Text("script_name");
    if (script == "ProjectileNode")
        CheckBullet(content, node, suffixes);
    // The turning sweep is drawn by one template for all.
    if (script == "MeleeEffectNode" && static_cast<SkillNodeEntry>(node.Int("entry")) != SkillNodeEntry::FanHit)
        NeedAttack(content, AssetKeys::GetMeleeEffectPrefabsPath(node.Text("ani_folder") + "_default"),
                   "NotifyCalMeleeSkillDamage", node.Place("ani_folder"));
    // The keys depend only on the suffix and not on the node, so findings are placed at the folder
    // of the templates.
    if (script == "RayEffectNode")
        for (const std::string& suffix : suffixes)
            NeedAttack(content, AssetKeys::GetRayEffectPath("ray_" + suffix), "NotifySkillCal", "templates/rays");

    // Not every node has a row here, and one without is passed over. A summon that has one needs a
    // controller for each suffix, default included.
    const Row* look = content.Table("SkillNodeEffect").Find(node.Int("basic_id"));
    if (look && script == "SummonEffectNode")
        for (const std::string& suffix : suffixes)
            content.Need(AssetKeys::GetAnimationControllerPath(look->Text("prefabs_name") + "_" + suffix),
                         look->Place("prefabs_name"));
}

// A buff_effect "frost" needs area_frost and aura_frost. With the base BlazeBuff it also needs
// area_frostexplosion, whose length is then checked.
void CheckAreas(Content& content, const Row& buff)
{
    const std::string& effect = buff.Text("buff_effect");
    const std::string place = buff.Place("buff_effect");
    content.Need(AssetKeys::GetAreaEffectPath("area_" + effect), place);
    content.Need(AssetKeys::GetAreaEffectPath("aura_" + effect), place);
    if (buff.Text("base_id") != "BlazeBuff")
        return;
    if (const SceneObject* blast =
            content.NeedTemplate(AssetKeys::GetAreaEffectPath("area_" + effect + "explosion"), place)) {
        const AnimatorController* controller = ControllerOf(*blast);
        const AnimationClip* idle = controller ? controller->FindClip("idle") : nullptr;
        // The comparison is strict, so a clip of exactly 0.25 s is refused, as is a blast with no
        // controller or no clip idle.
        content.report.Expect(idle && idle->Length() < LongestBlast, place,
                              fmt::format("its explosion needs a clip idle of under {} s", LongestBlast));
    }
}

} // namespace

void CheckAttackLooks(Content& content)
{
    std::vector<std::string> suffixes = content.EffectNames();
    // The plain look is treated as one more effect, so the loops over suffixes need no case for
    // it. It must be added before the nodes are checked.
    suffixes.emplace_back("default");
    for (const Row& node : content.Table("SkillNode"))
        CheckNodeLooks(content, node, suffixes);
    for (const Row& buff : content.Table("ActorBuff"))
        if (buff.Has("buff_effect"))
            CheckAreas(content, buff);

    for (const Row& look : content.Table("SkillNodeEffect"))
        if (look.Has("prefabs_name"))
            CheckWornOrgan(content, look.Text("prefabs_name"), look.Place("prefabs_name"));
    // Here the row's key is itself the template's name, whereas SkillNodeEffect gives it in a cell
    // that may be empty.
    for (const Row& variant : content.Table("SkillOrganEffectInventory"))
        CheckWornOrgan(content, variant.Key(), variant.Place("id"));

    // Both nodes go into one finding, so it does not tell which of them is missing.
    if (const SceneObject* beam = content.NeedTemplate(AssetKeys::GetBeamPath(""), "tables/Beam.csv"))
        content.report.Expect(beam->FindDeep("head") && beam->FindDeep("tail"), "templates/battlefield/BeamObj",
                              "needs the nodes head and tail");
}

} // namespace Velmora::Check

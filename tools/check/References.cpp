/*
 * Makes sure that what a table names is there: rows of other tables, classes that the factories
 * know, assets, and rows that the game asks for by a fixed key. CheckReferences runs one pass for
 * each of these. The first is driven by the Links list, so a new reference between tables needs
 * only a new line there; the next two call a small local function once per column. Faults are put
 * on the cell that names the missing thing, except in the last pass, where no cell does and the
 * table itself is at fault.
 */
#include "check/Checks.h"

#include "actors/animation/AnimationStateKinds.h"
#include "data/assets/AssetKeys.h"
#include "data/csv/CsvCells.h"
#include "nodegraph/SkillNodeFactory.h"
#include "progress/achievements/Achievement.h"
#include "progress/achievements/AchievementKinds.h"
#include "skills/SkillFactory.h"
#include "skills/potions/PotionKinds.h"

namespace Velmora::Check {

namespace {

// Columns whose cells hold a key, or a list of keys, of another table.
struct Link {
    // This is the side that refers, and its rows get the faults; target is the side that must hold
    // the named row.
    std::string_view table;
    std::string_view columns; // separated by blanks
    std::string_view target;
    // Otherwise an empty cell or 0 names nothing.
    bool required = false;
};

// Lets a line of Links say what its last value means, where a bare true would not.
constexpr bool Required = true;

// Columns on one line share its target and its flag, so purchase and endless_extra, which differ
// in the flag, have a line each. A link from id says that a row shares its key with a row of the
// target: row 7 of WeightPotion needs row 7 of Potion. A table may link to itself, as Level does
// with next_level; only the existence of the row is tested, not where the chain leads.
constexpr Link Links[] = {
    {"Achievement", "rewards", "AchievementReward"},
    {"ActorBuff", "buff_effect", "ActorEffect"},
    {"ActorSkill", "level_up", "ActorSkill"},
    {"ActorSkill", "bigskillname", "LootInfo", Required},
    {"ActorSkill", "skill_entry", "Entry"},
    {"ActorSkill", "emitterTid", "Emitter"},
    {"BackInterface", "back", "WeightOrgan"},
    {"Character", "actorid", "Actor", Required},
    {"Character", "unlock_by", "Achievement"},
    {"Character", "prefer_node_type reject_node_type", "WeightOrgan"},
    {"Character", "purchase", "BattlePurchase", Required},
    {"Character", "endless_extra", "BattlePurchase"},
    {"Character", "init_node_plan_id", "InitSkillNodePlan", Required},
    {"Character", "talent_skills", "CharacterSkill"},
    {"CharacterSkill", "filter_character", "Character"},
    {"Difficulty", "unlock_by", "Achievement"},
    {"Difficulty", "levels", "Level"},
    {"Difficulty", "endless_levels", "EndlessLevel"},
    {"Emitter", "projectile_default", "Projectile", Required},
    {"EndlessLevel", "next_level endless_normal endless_boss", "EndlessLevel"},
    {"EndlessLevel", "normal_fixed elite_fixed", "Actor"},
    {"Entry", "tag", "Tag"},
    {"Experiment", "tags", "Tag"},
    {"InitSkillNodePlan", "link_nodes", "SkillNode", Required},
    {"Level", "next_level", "Level"},
    {"LootInfo", "entryid", "Entry"},
    {"PlayerSkill", "tid", "ActorSkill", Required},
    {"Potion", "modifier0 modifier1 modifier2 modifier3 modifier4", "PotionModifier"},
    {"Projectile", "scattering_id", "Projectile"},
    {"SkillNode", "basic_id", "SkillNodeEffect", Required},
    {"SkillNode", "node_type", "SkillOrganInfo", Required},
    {"SkillNode", "back_interface", "BackInterface", Required},
    {"SkillNode", "emitter_id", "Emitter"},
    {"SkillNode", "buff_id", "ActorBuff"},
    {"SkillNode", "areaeffect_id aura_id", "AreaEffect"},
    {"SkillNode", "summon_id supplies_actor_id", "Actor"},
    {"SkillNode", "melee_effect_id", "MeleeEffect"},
    {"SkillNode", "beam_id", "Beam"},
    {"SkillNode", "fixed_connect_type", "WeightOrgan"},
    {"SkillNodeBasic", "id", "WeightSkillNode", Required},
    {"SkillNodeBasic", "node_type", "WeightOrgan", Required},
    {"SkillNodeBasic", "back_interface", "BackInterface", Required},
    {"Tag", "modifier", "PotionModifier"},
    {"Talent", "tags", "Tag"},
    {"Tutorial", "mobile_pages", "TutorialContent", Required},
    {"WeightChest", "id", "WeightPotion", Required},
    {"WeightOrgan", "id", "SkillOrganInfo", Required},
    {"WeightPotion", "id", "Potion", Required},
    {"WeightPotion", "preskill", "ActorSkill"},
    {"WeightPotion", "prepotion", "Potion"},
    {"WeightPotion", "ryuu0 ryuu1 ryuu2 ryuu3", "WeightRyuu"},
    {"WeightPotion", "character", "Character"},
    {"WeightRyuu", "character", "Character"},
    {"WeightSkill", "id", "ActorSkill", Required},
    {"WeightSkill", "preskill", "ActorSkill"},
    {"WeightSkill", "prepotion", "Potion"},
    {"WeightSkill", "ryuu0 ryuu1 ryuu2 ryuu3", "WeightRyuu"},
    {"WeightSkill", "character", "Character"},
    {"WeightSkillNode", "id", "SkillNodeBasic", Required},
};

void CheckIds(Content& content)
{
    for (const Link& link : Links) {
        const Sheet& target = content.Table(link.target);
        for (const std::string_view column : CsvCells::Split(link.columns, ' ')) {
            for (const Row& row : content.Table(link.table)) {
                // An empty required cell gives this one fault and no more, since Parts returns
                // nothing for an empty cell and the loop below does not run.
                row.Expect(row.Has(column) || !link.required, column, "must not be empty");
                // Keys are matched as text, so 07 does not find row 7. In an optional column the
                // cell 3&0 needs row 3 and lets 0 pass; in a required one 0 must be a row like any
                // other key.
                for (const std::string& key : row.Parts(column, '&'))
                    row.Expect(target.Find(key) || (key == "0" && !link.required), column,
                               fmt::format("{} has no row '{}'", target.File(), key));
            }
        }
    }
}

void CheckClassNames(Content& content)
{
    // exists is a plain function pointer, so a lambda passed for it must capture nothing; isSkill
    // therefore asks for the factory inside its body.
    const auto check = [&](std::string_view table, std::string_view column, bool (*exists)(const std::string&)) {
        for (const Row& row : content.Table(table)) {
            // Of the columns checked below, funcs alone may be empty. A cell can name several
            // classes with * between them, and each is tested by itself.
            row.Expect(row.Has(column) || column == "funcs", column, "must name a class");
            for (const std::string& name : row.Parts(column, '*'))
                row.Expect(exists(name), column, fmt::format("there is no class {}", name));
        }
    };
    const auto isSkill = [](const std::string& name) { return SkillFactory::I().HasKind(name); };
    check("Actor", "funcs", isSkill);
    check("ActorBuff", "base_id", isSkill);
    check("ActorSkill", "base_id", isSkill);
    check("CharacterSkill", "func_name", isSkill);
    check("SkillNode", "script_name", SkillNodeFactory::HasClass);
    check("Potion", "script", [](const std::string& name) { return FindPotionKind(name) != nullptr; });
    // The result is only tested for being there and is then dropped; the same goes for MakeState
    // below.
    check("Achievement", "script", [](const std::string& name) { return !!CreateAchievementKind(name); });
    check("AnimationState", "className", [](const std::string& name) { return !!AnimationVelmora::MakeState(name); });
}

void CheckAssetNames(Content& content)
{
    using KeyOf = std::function<std::string(std::string_view)>;
    // keyOf has to be a std::function here, because the lambdas that in returns capture their
    // atlas and cannot become plain pointers. Empty cells are not skipped, unlike those of the
    // sounds at the end.
    const auto check = [&](std::string_view table, std::string_view column, const KeyOf& keyOf) {
        for (const Row& row : content.Table(table))
            content.Need(keyOf(row.Text(column)), row.Place(column));
    };
    // The returned lambda keeps a view of the atlas name, not a copy. String literals outlive it;
    // a temporary string passed here would not.
    const auto in = [](std::string_view atlas) {
        return [atlas](std::string_view name) { return AssetKeys::GetSpriteInAtlasPath(atlas, name); };
    };
    check("Achievement", "icon", in("ui_achievement"));
    check("Audio", "res", AssetKeys::GetMusicPath);
    check("Beam", "res", AssetKeys::GetBeamMaterialPath);
    check("BulletEffect", "id", in("bullet_icon"));
    // One res cell names three assets of a character, so a new name has to fit all three.
    check("Character", "res", AssetKeys::GetCharacterControllerPath);
    check("Character", "res", AssetKeys::GetCharacterPngPath);
    check("Character", "res", AssetKeys::GetActorPathUishow);
    check("Difficulty", "icon", AssetKeys::GetMapIconPath);
    check("Potion", "icon", AssetKeys::GetPotionIconPath);
    check("SkillNode", "icon", in("skill_icon"));
    check("SkillNodeBasic", "icon", in("skill_icon"));
    check("SkillOrganInfo", "icon", in("skill_icon"));
    check("SkillOrganInfo", "info_item_icon", in("ui_organmark"));
    check("SkillOrganInfo", "info_item_bg", in("ui_organmark"));

    // A look may go without either sound, so only filled cells are asked for. The column names
    // must match the header letter for letter, spicial_sound included, since Text fails on a
    // column that it cannot find.
    for (const Row& look : content.Table("SkillNodeEffect"))
        for (const std::string_view column : {"trigger_sound", "spicial_sound"})
            if (look.Has(column))
                content.Need(AssetKeys::GetSoundNodeSoundEffectPath(look.Text(column), "default"), look.Place(column));
}

void CheckRowsThatCodeNames(Content& content)
{
    // These lists must follow the code: when it starts or stops asking for a fixed id, the id is
    // added or removed here. Further rows in the tables are no fault.
    content.Table("Actor").ExpectRows({1030, 1031, 1032, 1040, 1041, 1042, 20025});
    content.Table("ActorSkill").ExpectRows({900601});
    content.Table("Character").ExpectRows({1, 2, 3, 4, 5, 6, 8, 13, 14, 15, 20, 23});
    content.Table("Difficulty").ExpectRows({0, 1, 2, 3, 4, 5, 6, 10000});
    content.Table("Entry").ExpectRows({900000});
    content.Table("SkillNode").ExpectRows({1});
    content.Table("Tag").ExpectRows({1, 2, 3, 10, 11, 12});
    content.Table("Tutorial").ExpectRows({1, 2, 3, 4, 5, 7});
    content.Table("WeightGameType").ExpectRowsFromTo(1, 4);
    content.Table("WeightLevelRelated").ExpectRowsFromTo(1, 16);

    const Sheet& effects = content.Table("ActorEffect");
    // This table is keyed by names, so its rows are sought by text and not through ExpectRows,
    // which takes numbers.
    for (const std::string_view name : {"regenhp", "enemydeathexplosion", "executeeffect"})
        effects.Expect(effects.Find(name), fmt::format("the game asks for row {}", name));
    // A missing row 900000 was reported above, so it is passed over here. Tag 12 itself is among
    // the rows asked of Tag.
    if (const Row* general = content.Table("Entry").Find(900000))
        general->Expect(ListContains(general->Ints("tag"), 12), "tag", "must hold the player's tag, 12");
}

} // namespace

void CheckReferences(Content& content)
{
    CheckIds(content);
    CheckClassNames(content);
    CheckAssetNames(content);
    CheckRowsThatCodeNames(content);
}

} // namespace Velmora::Check

/*
 * Computes the tables and columns that derive from other rows, so those rows must be loaded first.
 * AutoGenCsv runs the passes in turn: item ids are gathered per ryuu, chests are split into tier
 * tables, skills get tags and families, effects get clip lengths, and node kinds get their node
 * per quality. The passes share no state but the tables, which they change in place.
 */
#include "data/CsvManager.h"

#include "data/assets/AssetManager.h"
#include "data/rows/ActorRows.h"
#include "data/rows/NodeRows.h"
#include "data/rows/SkillRows.h"
#include "data/rows/WeightRows.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"

namespace Velmora {

namespace {

using WeightTable = CsvDic<int32_t, CsvWeightItem>;
using RyuuList = std::vector<int32_t> CsvRyuuContent::*;

// Inverts item slots into lists per ryuu; the two member pointers choose which lists of the row
// are filled. If item 7 has a Core slot for ryuu 3, then 7 is appended to the core list of row 3.
// Existing lists are extended, not cleared.
void CollectRyuus(CsvDic<int32_t, CsvRyuuContent>& ryuus, const WeightTable& items, RyuuList core, RyuuList general)
{
    for (const auto& [key, item] : items) {
        for (const CsvWeightItem::Slot& slot : item->Weights()) {
            if (!ryuus.Contains(slot.ryuu))
                ryuus.Set(slot.ryuu, std::make_shared<CsvRyuuContent>()).id = slot.ryuu;
            (ryuus.Edit(slot.ryuu).*(slot.part == RyuuPart::Core ? core : general)).push_back(item->id);
        }
    }
}

void AddToTier(WeightTable& tier, const CsvWeightItem& potion, int32_t multiplier)
{
    // A zero multiplier keeps the potion out of the tier altogether, instead of entering it with
    // zero weights.
    if (multiplier == 0)
        return;
    // Scaling works on a clone, so a weight of 10 with multiplier 3 becomes 30 in the tier and
    // stays 10 in the potion table.
    CsvWeightItem& row = tier.Set(potion.id, std::make_shared<CsvWeightItem>(potion.Clone()));
    for (int32_t* weight : {&row.weight0, &row.weight1, &row.weight2, &row.weight3})
        *weight = WrapMul(*weight, multiplier);
}

void FillChestTiers(CsvManager& tables)
{
    for (const auto& [key, chest] : tables.CsvWeightChestDic) {
        const CsvWeightItem* potion = tables.GetCsvWeightPotion(chest->id);
        // A chest and its potion are paired by equal id. A chest without a potion is logged and
        // skipped, and the rest still run.
        if (!potion) {
            Log::Error("can not find potion weight : {}", chest->id);
            continue;
        }
        AddToTier(tables.CsvWeightBronzePotionDic, *potion, chest->bronze);
        AddToTier(tables.CsvWeightSilverPotionDic, *potion, chest->silver);
        AddToTier(tables.CsvWeightGoldPotionDic, *potion, chest->gold);
    }
}

void MarkIfPlayerSkill(const CsvManager& tables, CsvSkill& skill)
{
    constexpr auto playerTag = static_cast<int32_t>(SkillTagEnum::PlayerGeneral);
    // Relies on the levels of one skill having consecutive ids: id 1003 at level 3 gives 1001, the
    // id to look up in the player table.
    const int32_t firstLevelId = WrapAdd(WrapSub(skill.id, skill.level), 1);
    if (tables.CsvPlayerSkillDic.Contains(firstLevelId) && !ListContains(skill.Tags, playerTag)) {
        skill.AddEntry(Consts::PlayerGeneralEntryID);
        skill.Tags.push_back(playerTag);
    }
}

void TagSkills(CsvManager& tables)
{
    auto& skills = tables.CsvActorSkillDic;
    auto& families = tables.CsvSkillEntrysDic;
    for (int32_t key : skills.Keys()) {
        CsvSkill& skill = skills.Edit(key);
        // Must come before the player mark, because this assignment would wipe the tag that the
        // mark appends.
        skill.Tags = CsvExtension::Tags(skill, false);
        MarkIfPlayerSkill(tables, skill);
        // Higher levels are tagged but not added, so a skill does not join its family once per
        // level.
        if (skill.level > 1)
            continue;
        if (!families.Contains(skill.bigskillname))
            families.Set(skill.bigskillname, std::make_shared<CsvSkillsEntry>()).Tid = skill.bigskillname;
        families.Edit(skill.bigskillname).AddSkill(skill);
    }
    // Only now is every family complete.
    for (const auto& [key, skill] : skills)
        skills.Edit(key).BigSkillTags = CsvExtension::Tags(*skill, true);
}

// Seconds of the first clip whose name passes the test, or 0.
float ClipLength(const AnimatorController& controller, bool (*test)(std::string_view name))
{
    // When several names pass, the controller's clip order decides: of two idle clips, the first
    // gives the length.
    for (const Ref<AnimationClip>& clip : controller.Clips()) {
        if (test(clip->Name()))
            return clip->Length();
    }
    return 0;
}

void MeasureActorEffects(CsvDic<std::string, CsvActorEffect>& effects)
{
    for (const std::string& key : effects.Keys()) {
        CsvActorEffect& effect = effects.Edit(key);
        // These rows, and those whose controller fails to load below, keep the lengths they
        // already had.
        if (effect.name == "execute")
            continue;
        const AnimatorController* controller = AssetManager::LoadActorEffectAniClipSync(key);
        if (!controller)
            continue;
        // Born and death need the exact name, while idle accepts any name containing the word,
        // such as "idle_loop".
        effect.bornLenth = ClipLength(*controller, [](std::string_view name) { return name == "born"; });
        effect.idleLenth =
            ClipLength(*controller, [](std::string_view name) { return name.find("idle") != name.npos; });
        effect.deathLenth = ClipLength(*controller, [](std::string_view name) { return name == "death"; });
    }
}

void FindNodeRarities(CsvManager& tables)
{
    auto& kinds = tables.CsvWeightSkillNodeDic;
    for (const auto& [nodeId, node] : tables.CsvSkillNodesDic) {
        if (!node->init_node && kinds.Contains(node->basic_id))
            kinds.Edit(node->basic_id).QualityDic.Set(node->quality, nodeId);
    }
    // Three qualities are expected per kind. Any other count is only logged, with the nodes found,
    // and the kind stays in the table.
    for (const auto& [basicId, kind] : kinds) {
        if (kind->QualityDic.Size() == 3)
            continue;
        std::string found;
        for (const auto& [rarity, nodeId] : kind->QualityDic)
            found += fmt::format("[quality {}: node {}]", static_cast<int32_t>(rarity), nodeId);
        Log::Error("{} rarity node error, {}, {}", basicId, kind->QualityDic.Size(), found);
    }
}

} // namespace

void CsvManager::AutoGenCsv()
{
    CollectRyuus(CsvRyuuContentDic, CsvWeightSkillDic, &CsvRyuuContent::core_skills, &CsvRyuuContent::general_skills);
    // Adds to the same ryuu rows as the call above, so a ryuu used by both skills and potions ends
    // up with one row.
    CollectRyuus(CsvRyuuContentDic, CsvWeightPotionDic, &CsvRyuuContent::core_potions,
                 &CsvRyuuContent::general_potions);
    FillChestTiers(*this);
    TagSkills(*this);
    MeasureActorEffects(CsvActorEffectDic);
    FindNodeRarities(*this);
}

} // namespace Velmora

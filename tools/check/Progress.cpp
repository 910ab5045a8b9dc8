/*
 * Tests the tables that shape a run: who can be played, which talents and organs can be drawn, how
 * the curves climb and what music there is. CheckProgress is the way in, and hands rows or whole
 * tables to the helpers above it. They look up related rows through Content and report a broken
 * rule with Expect on the row or sheet at fault. A failed Expect does not stop the walk, so the
 * lines after it must cope with a bad row.
 */
#include "check/Checks.h"

#include "nodegraph/SkillBigNodeType.h"
#include "progress/Difficulty.h"
#include "progress/PurchaseType.h"
#include "skills/EnumCharacterType.h"
#include "ui/AudioType.h"

namespace Velmora::Check {

namespace {

// The unit of a talent's value.
constexpr int32_t Whole = 10'000;

void CheckCharacter(Content& content, const Row& character)
{
    // An actorid that names no row is passed over here, because CheckIds reports it; this judges
    // only an actor that was found.
    if (const Row* actor = content.Table("Actor").Find(character.Int("actorid")))
        character.Expect(actor->Flag("is_player"), "actorid", "must be a row with is_player");

    // One list serves both columns, so a type from purchase that comes back in endless_extra is
    // reported there. Types are compared, not ids: two different purchases of type 4 clash.
    std::vector<int32_t> types;
    for (const std::string_view column : {"purchase", "endless_extra"}) {
        for (const int32_t id : character.Ints(column)) {
            if (const Row* purchase = content.Table("BattlePurchase").Find(id)) {
                character.Expect(!ListContains(types, purchase->Int("type")), column,
                                 fmt::format("purchase {} is the second of its type, and has no lasting value", id));
                types.push_back(purchase->Int("type"));
            }
        }
    }

    // prefer_node_type stands in for the wave limit and nothing else. A preferred organ with
    // min_wave 5 counts as early, yet still drops out when it needs an unlock, asks for a higher
    // difficulty or is rejected.
    const auto offeredAtFirst = [&](const Row& organ) {
        const bool early = organ.Int("min_wave") <= 1 || ListContains(character.Ints("prefer_node_type"), organ.Id());
        return early && !organ.Flag("need_unlock") && organ.Is("min_difficulty", Difficulty::Zero) &&
               !ListContains(character.Ints("reject_node_type"), organ.Id());
    };
    character.Expect(content.Table("WeightOrgan").Any(offeredAtFirst), "reject_node_type",
                     "leaves no organ to offer after the first level");

    // The sides are tested apart, so that many buffs cannot hide a lack of debuffs.
    for (const EnumCharacterType side : {EnumCharacterType::Buff, EnumCharacterType::Debuff}) {
        const auto eligible = [&](const Row& talent) {
            return talent.Flag("is_daily") && talent.Is("skill_type", side) &&
                   !ListContains(talent.Ints("filter_character"), character.Id());
        };
        character.Expect(content.Table("CharacterSkill").Any(eligible), "id", "needs a daily buff and a daily debuff");
    }
}

void CheckTalent(Content& content, const Row& talent)
{
    const std::string& kind = talent.Text("func_name");
    const int32_t value = talent.Int("value");
    const auto side = static_cast<int32_t>(talent.As<EnumCharacterType>("skill_type"));
    talent.Expect(side >= 1 && side <= 3, "skill_type", "must be Debuff, Buff or General");
    // The bound itself is refused: 9999 passes and 10000 fails.
    if (kind == "RateDown" || kind == "RecycleDown" || kind == "AlertDown" || kind == "AreaDown")
        talent.Expect(value < Whole, "value", "must take away less than the whole");
    if (kind == "DamageReduceExceptDot" || kind == "HornEnhance")
        talent.Expect(value < 0, "value", "works as its name says only when it is negative");
    if (kind != "LoseHP")
        return;
    for (const Row& character : content.Table("Character")) {
        // The filter narrows only the daily draw. A character's own talent counts even when
        // filter_character lists that character.
        const bool canGet = ListContains(character.Ints("talent_skills"), talent.Id()) ||
                            (talent.Flag("is_daily") && !ListContains(talent.Ints("filter_character"), character.Id()));
        const Row* actor = content.Table("Actor").Find(character.Int("actorid"));
        // The division drops the rest: 25000 takes 2 hearts, which an actor with hp 3 outlives and
        // one with hp 2 does not.
        if (canGet && actor)
            talent.Expect(value / Whole < actor->Int("hp"), "value",
                          fmt::format("takes all the hearts of character {}", character.Key()));
    }
}

void CheckOdds(Content& content)
{
    for (const Row& wave : content.Table("WeightLevelRelated"))
        wave.Expect(wave.Int("low") + wave.Int("medium") + wave.Int("high") > 0, "low", "no rarity has a weight");

    const Sheet& organs = content.Table("WeightOrgan");
    for (const Row& organ : organs) {
        organ.Expect(organ.Int("organ_type") == organ.Id(), "organ_type", "must equal the id");
        organ.Expect(organ.Int("weight") >= 100, "weight", "must be 100 or more, to survive being scaled down");
        // An organ needs one family that opens no later than itself. At difficulty 2 a family of
        // difficulty 1 or 2 will do, but not one of 3, nor one with weight 0.
        const auto drawable = [&](const Row& family) {
            return family.Int("node_type") == organ.Id() && family.Int("weight") > 0 &&
                   family.As<Difficulty>("min_difficulty") <= organ.As<Difficulty>("min_difficulty");
        };
        organ.Expect(content.Table("WeightSkillNode").Any(drawable), "min_difficulty", "no family is drawn that early");
    }
    for (const SkillBigNodeType layer : {SkillBigNodeType::Trigger, SkillBigNodeType::Effector})
        organs.Expect(organs.Any([&](const Row& r) { return r.Is("big_node_type", layer) && !r.Flag("need_unlock"); }),
                      "a trigger and an effector must be open from the start");
}

void CheckAscending(const Sheet& sheet, std::string_view column)
{
    const Row* previous = nullptr;
    for (const Row& row : sheet) {
        row.Expect(!previous || row.Int(column) > previous->Int(column), column, "must be above the row before");
        // Moves on after a fault too, so each row is held against its neighbour alone: 10, 30, 20,
        // 25 gives one fault, at 20.
        previous = &row;
    }
}

void CheckCurves(Content& content)
{
    const Sheet& experience = content.Table("PlayerExp");
    // Asks for as many ids as there are rows, so a gap shows: ids 0, 1, 2, 3 and 5 fail for want
    // of 4. An empty table asks for nothing.
    experience.ExpectRowsFromTo(0, static_cast<int32_t>(experience.Size()) - 1);
    CheckAscending(experience, "exp");
    CheckAscending(content.Table("TimeRelatedReward"), "id");
    // No int32 is larger, so with the rising ids tested above this row has to be the last.
    content.Table("TimeRelatedReward").ExpectRows({INT32_MAX});

    for (const Row& upgrade : content.Table("Talent")) {
        upgrade.Expect(upgrade.Id() >= 1 && upgrade.Id() <= 23, "id", "must be 1 to 23");
        upgrade.Expect(upgrade.Ints("value").size() >= upgrade.Ints("cost").size(), "value", "needs one for each cost");
    }
    for (const Row& experiment : content.Table("Experiment"))
        experiment.Expect(experiment.Id() >= 1 && experiment.Id() <= 10, "id", "must be 1 to 10");
    for (const Row& skill : content.Table("ActorSkill")) {
        // The levels of a skill have consecutive ids: level 3 with id 503 leads back to 501, which
        // must exist and be level 1. A row of level 1 finds itself.
        const Row* first = content.Table("ActorSkill").Find(skill.Id() - skill.Int("level") + 1);
        skill.Expect(first && first->Int("level") == 1, "level", "id - level + 1 must be the skill's first level");
    }
}

} // namespace

void CheckProgress(Content& content)
{
    for (const Row& character : content.Table("Character"))
        CheckCharacter(content, character);
    for (const Row& talent : content.Table("CharacterSkill"))
        CheckTalent(content, talent);
    for (const Row& purchase : content.Table("BattlePurchase")) {
        const int32_t type = purchase.Int("type");
        purchase.Expect((type >= 1 && type <= 17) || (type >= 101 && type <= 104), "type", "is no kind of purchase");
        if (static_cast<PurchaseType>(type) == PurchaseType::NewBrain)
            purchase.Expect(purchase.Int("max") > 0, "max", "the workshop has tabs for only so many brains");
    }
    CheckOdds(content);
    CheckCurves(content);
    CheckPhaseTimes(content);

    const Sheet& music = content.Table("Audio");
    const auto tracks = [&](AudioType type) { return music.Where([&](auto& r) { return r.Is("type", type); }).size(); };
    music.Expect(tracks(AudioType::StartBgm) >= 1 && tracks(AudioType::BattleBgm) >= 3,
                 "needs a title track and three battle tracks");
}

} // namespace Velmora::Check

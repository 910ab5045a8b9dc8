/*
 * Checks that locked content can be obtained, by following the rewards of achievements to the rows
 * they unlock. Grants asks this of one achievement and CanBeEarned of the whole Achievement table.
 * Characters and difficulties must also name the right achievement in unlock_by, while organs only
 * need some achievement that gives them. The last pass runs the other way and looks for rewards
 * that nothing gives or that point to no row.
 */
#include "check/Checks.h"

#include "progress/AchievementReward.h"

namespace Velmora::Check {

namespace {

// Without a value, any reward of the type will do, which suits types such as fun mode that are
// asked for as a whole. With one, the reward must carry exactly that value, the id of the row to
// unlock.
bool Grants(Content& content, const Row& achievement, AchievementReward type, std::optional<int32_t> value)
{
    for (const int32_t id : achievement.Ints("rewards")) {
        const Row* reward = content.Table("AchievementReward").Find(id);
        // A reward id without a row in AchievementReward is passed over here and grants nothing.
        if (reward && reward->Is("type", type) && (!value || reward->Int("value") == *value))
            return true;
    }
    return false;
}

bool CanBeEarned(Content& content, AchievementReward type, std::optional<int32_t> value = std::nullopt)
{
    return content.Table("Achievement").Any([&](const Row& row) { return Grants(content, row, type, value); });
}

// The column unlock_by only picks the hint that a locked row shows, so it could lie.
void CheckHint(Content& content, const Row& locked, AchievementReward type)
{
    const Row* achievement = content.Table("Achievement").Find(locked.Int("unlock_by"));
    // The null test must come first, since unlock_by may name no achievement. The hint holds only
    // if that very achievement grants this row; another one that does is not enough.
    locked.Expect(achievement && Grants(content, *achievement, type, locked.Id()), "unlock_by",
                  "must be an achievement whose rewards unlock this row");
}

} // namespace

void CheckUnlocks(Content& content)
{
    constexpr std::string_view Unreachable = "no achievement unlocks it";

    const Sheet& characters = content.Table("Character");
    characters.Expect(characters.Any([](const Row& row) { return row.Flag("unlock"); }), "none is open from the start");
    for (const Row& character : characters)
        if (!character.Flag("unlock"))
            CheckHint(content, character, AchievementReward::Character);

    const Sheet& difficulties = content.Table("Difficulty");
    // Both flags count: a difficulty that needs no unlocking but cannot be selected does not give
    // a new player anything to start with.
    difficulties.Expect(
        difficulties.Any([](const Row& row) { return row.Flag("can_select") && !row.Flag("need_unlock"); }),
        "none is open from the start");
    for (const Row& difficulty : difficulties) {
        if (difficulty.Flag("need_unlock"))
            CheckHint(content, difficulty, AchievementReward::Difficulty);
        const bool endless = CanBeEarned(content, AchievementReward::EndlessDifficulty, difficulty.Id());
        // The two must agree in both directions. Levels without an achievement could not be
        // reached, and an achievement without levels would unlock nothing; the message tells which
        // case it is.
        difficulty.Expect(endless == difficulty.Has("endless_levels"), "endless_levels",
                          endless ? "an achievement unlocks them, but there are none" : Unreachable);
    }

    for (const Row& organ : content.Table("WeightOrgan"))
        if (organ.Flag("need_unlock"))
            organ.Expect(CanBeEarned(content, AchievementReward::Organ, organ.Id()), "need_unlock", Unreachable);

    const Sheet& achievements = content.Table("Achievement");
    achievements.Expect(CanBeEarned(content, AchievementReward::FunMode), "none unlocks fun mode");
    achievements.Expect(CanBeEarned(content, AchievementReward::DailyChallenge), "none unlocks the daily challenge");
    achievements.Expect(CanBeEarned(content, AchievementReward::ReservePoint), "none gives a reserve point");

    for (const Row& reward : content.Table("AchievementReward")) {
        reward.Expect(achievements.Any([&](const Row& row) { return ListContains(row.Ints("rewards"), reward.Id()); }),
                      "id", "no achievement gives it");
        // The value of these reward types is the id of a row, and the table depends on the type.
        // Difficulty stands twice because two types point into it. A new type that unlocks rows
        // needs a pair here, or its value goes unchecked.
        for (const auto& [type, table] : {std::pair{AchievementReward::Character, "Character"},
                                          {AchievementReward::Organ, "WeightOrgan"},
                                          {AchievementReward::Difficulty, "Difficulty"},
                                          {AchievementReward::EndlessDifficulty, "Difficulty"}})
            if (reward.Is("type", type))
                reward.Expect(content.Table(table).Find(reward.Int("value")), "value",
                              fmt::format("is no {} row", table));
    }
}

} // namespace Velmora::Check

#include "check/Checks.h"

#include "skills/EnumCharacterType.h"

#include <fmt/format.h>

namespace Velmora::Check {

namespace {

// After a touch the player is untouchable for 1 s plus the rows' seconds per organ held. Below 0.3 s an enemy that
// chases at 5 units a second is still on a player who flees at 7 when the phase ends, and two such enemies take a heart
// each in turn; above 4 s a player crosses the whole 30 units of the boss ring in one phase, and touching stops costing
// anything.
constexpr float BaseSeconds = 1, FewestSeconds = 0.3f, MostSeconds = 4;
// From the smallest starting graph to what a late run holds.
constexpr int32_t FewestOrgans = 2, MostOrgans = 50;
constexpr float Whole = 10'000;

// Seconds per organ that the row adds, negative for a debuff.
float SecondsPerOrgan(const Row& talent)
{
    const std::string& kind = talent.Text("func_name");
    const float value = static_cast<float>(talent.Int("value")) / Whole;
    return kind == "PhaseTimeAddScale" ? value : kind == "PhaseDown" ? -value : 0;
}

// The immunity with the fewest and with the most organs. A phase that would end before it starts is none.
std::pair<float, float> Seconds(float perOrgan)
{
    return {std::max(0.f, BaseSeconds + perOrgan * FewestOrgans), std::max(0.f, BaseSeconds + perOrgan * MostOrgans)};
}

bool Sane(float perOrgan)
{
    const auto [fewest, most] = Seconds(perOrgan);
    return std::min(fewest, most) >= FewestSeconds && std::max(fewest, most) <= MostSeconds;
}

std::string Describe(float perOrgan)
{
    const auto [fewest, most] = Seconds(perOrgan);
    return fmt::format("{:.2f} s of immunity after a touch with {} organs and {:.2f} s with {}, outside {} s to {} s",
                       fewest, FewestOrgans, most, MostOrgans, FewestSeconds, MostSeconds);
}

// The daily row of that side that moves the immunity furthest up or down for the character, or null when none does.
const Row* Extreme(Content& content, const Row& character, EnumCharacterType side, bool up)
{
    const Row* found = nullptr;
    for (const Row& talent : content.Table("CharacterSkill")) {
        const float perOrgan = SecondsPerOrgan(talent);
        const bool drawable = talent.Flag("is_daily") && talent.Is("skill_type", side) &&
                              !ListContains(talent.Ints("filter_character"), character.Id()) &&
                              !ListContains(character.Ints("talent_skills"), talent.Id());
        if (drawable && (up ? perOrgan > 0 : perOrgan < 0) &&
            (!found || (up ? perOrgan > SecondsPerOrgan(*found) : perOrgan < SecondsPerOrgan(*found))))
            found = &talent;
    }
    return found;
}

// A character's own talents hold for every run, and a daily run adds one buff and one debuff of the day. A mix is
// reported only when more than one row of it changes the immunity; a single row has its own report.
void CheckCharacter(Content& content, const Row& character)
{
    float own = 0;
    std::vector<std::string> rows;
    for (const int32_t id : character.Ints("talent_skills")) {
        const Row* talent = content.Table("CharacterSkill").Find(id);
        if (talent && SecondsPerOrgan(*talent) != 0) {
            own += SecondsPerOrgan(*talent);
            rows.push_back(talent->Key());
        }
    }
    for (const bool up : {true, false}) {
        float perOrgan = own;
        std::vector<std::string> mix = rows;
        for (const EnumCharacterType side : {EnumCharacterType::Buff, EnumCharacterType::Debuff}) {
            if (const Row* talent = Extreme(content, character, side, up)) {
                perOrgan += SecondsPerOrgan(*talent);
                mix.push_back(talent->Key());
            }
        }
        if (mix.size() > 1)
            character.Expect(
                Sane(perOrgan), "talent_skills",
                fmt::format("with rows {} of CharacterSkill gives {}", fmt::join(mix, " and "), Describe(perOrgan)));
    }
}

} // namespace

void CheckPhaseTimes(Content& content)
{
    for (const Row& talent : content.Table("CharacterSkill")) {
        const float perOrgan = SecondsPerOrgan(talent);
        if (perOrgan != 0)
            talent.Expect(Sane(perOrgan), "value", fmt::format("{} gives {}", talent.Int("value"), Describe(perOrgan)));
    }
    for (const Row& character : content.Table("Character"))
        CheckCharacter(content, character);
}

} // namespace Velmora::Check

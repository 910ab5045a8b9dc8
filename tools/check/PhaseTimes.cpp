#include "check/Checks.h"

#include "skills/EnumCharacterType.h"

#include <fmt/format.h>

namespace Velmora::Check {

namespace {

// After a touch the player is untouchable for 1 s plus the rows' seconds per organ held. Below 0.3 s an enemy that
// chases at 5 units a second is still on a player who flees at 7 when the phase ends, and two such enemies take a heart
// each in turn; above 4 s a player crosses the whole 30 units of the boss ring in one phase, and touching stops costing
// anything.
// In ten-thousandths of a second, the unit of a row's value, so that a value on a bound is exact.
constexpr int64_t BaseTime = 10'000, FewestTime = 3'000, MostTime = 40'000;
// From the smallest starting graph to what a late run holds.
constexpr int64_t FewestOrgans = 2, MostOrgans = 50;

// The time per organ that the row adds, negative for a debuff.
int64_t TimePerOrgan(const Row& talent)
{
    const std::string& kind = talent.Text("func_name");
    const int64_t value = talent.Int("value");
    return kind == "PhaseTimeAddScale" ? value : kind == "PhaseDown" ? -value : 0;
}

// The immunity with the fewest and with the most organs. A phase that would end before it starts is none.
std::pair<int64_t, int64_t> Times(int64_t perOrgan)
{
    return {std::max<int64_t>(0, BaseTime + perOrgan * FewestOrgans),
            std::max<int64_t>(0, BaseTime + perOrgan * MostOrgans)};
}

bool Sane(int64_t perOrgan)
{
    const auto [fewest, most] = Times(perOrgan);
    return std::min(fewest, most) >= FewestTime && std::max(fewest, most) <= MostTime;
}

double Seconds(int64_t time)
{
    return static_cast<double>(time) / 10'000;
}

std::string Describe(int64_t perOrgan)
{
    const auto [fewest, most] = Times(perOrgan);
    return fmt::format("{:.2f} s of immunity after a touch with {} organs and {:.2f} s with {}, outside {} s to {} s",
                       Seconds(fewest), FewestOrgans, Seconds(most), MostOrgans, Seconds(FewestTime),
                       Seconds(MostTime));
}

// The daily row of that side that moves the immunity furthest up or down for the character, or null when none does.
const Row* Extreme(Content& content, const Row& character, EnumCharacterType side, bool up)
{
    const Row* found = nullptr;
    for (const Row& talent : content.Table("CharacterSkill")) {
        const int64_t perOrgan = TimePerOrgan(talent);
        const bool drawable = talent.Flag("is_daily") && talent.Is("skill_type", side) &&
                              !ListContains(talent.Ints("filter_character"), character.Id()) &&
                              !ListContains(character.Ints("talent_skills"), talent.Id());
        if (drawable && (up ? perOrgan > 0 : perOrgan < 0) &&
            (!found || (up ? perOrgan > TimePerOrgan(*found) : perOrgan < TimePerOrgan(*found))))
            found = &talent;
    }
    return found;
}

// A character's own talents hold for every run, and a daily run adds one buff and one debuff of the day. A mix is
// reported only when more than one row of it changes the immunity; a single row has its own report.
void CheckCharacter(Content& content, const Row& character)
{
    int64_t own = 0;
    std::vector<std::string> rows;
    for (const int32_t id : character.Ints("talent_skills")) {
        const Row* talent = content.Table("CharacterSkill").Find(id);
        if (talent && TimePerOrgan(*talent) != 0) {
            own += TimePerOrgan(*talent);
            rows.push_back(talent->Key());
        }
    }
    for (const bool up : {true, false}) {
        int64_t perOrgan = own;
        std::vector<std::string> mix = rows;
        for (const EnumCharacterType side : {EnumCharacterType::Buff, EnumCharacterType::Debuff}) {
            if (const Row* talent = Extreme(content, character, side, up)) {
                perOrgan += TimePerOrgan(*talent);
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
        const int64_t perOrgan = TimePerOrgan(talent);
        if (perOrgan != 0)
            talent.Expect(Sane(perOrgan), "value", fmt::format("{} gives {}", talent.Int("value"), Describe(perOrgan)));
    }
    for (const Row& character : content.Table("Character"))
        CheckCharacter(content, character);
}

} // namespace Velmora::Check

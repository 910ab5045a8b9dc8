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
// From the smallest starting graph to what a late run holds. A character who gets a copy of each organ found holds
// up to twice as many.
constexpr int64_t FewestOrgans = 2, MostOrgans = 50;

// The time per organ that the row adds, negative for a debuff.
int64_t TimePerOrgan(const Row& talent)
{
    const std::string& kind = talent.Text("func_name");
    const int64_t value = talent.Int("value");
    return kind == "PhaseTimeAddScale" ? value : kind == "PhaseDown" ? -value : 0;
}

// The immunity with the fewest and with the most organs. A phase that would end before it starts is none.
std::pair<int64_t, int64_t> Times(int64_t perOrgan, int64_t mostOrgans)
{
    return {std::max<int64_t>(0, BaseTime + perOrgan * FewestOrgans),
            std::max<int64_t>(0, BaseTime + perOrgan * mostOrgans)};
}

bool Sane(int64_t perOrgan, int64_t mostOrgans)
{
    const auto [fewest, most] = Times(perOrgan, mostOrgans);
    return std::min(fewest, most) >= FewestTime && std::max(fewest, most) <= MostTime;
}

double Seconds(int64_t time)
{
    return static_cast<double>(time) / 10'000;
}

std::string Describe(int64_t perOrgan, int64_t mostOrgans)
{
    const auto [fewest, most] = Times(perOrgan, mostOrgans);
    return fmt::format("{:.2f} s of immunity after a touch with {} organs and {:.2f} s with {}, outside {} s to {} s",
                       Seconds(fewest), FewestOrgans, Seconds(most), mostOrgans, Seconds(FewestTime),
                       Seconds(MostTime));
}

bool Drawable(const Row& talent, const Row& character, EnumCharacterType side)
{
    return talent.Flag("is_daily") && talent.Is("skill_type", side) &&
           !ListContains(talent.Ints("filter_character"), character.Id()) &&
           !ListContains(character.Ints("talent_skills"), talent.Id());
}

// The most organs that the character can hold: twice as many when its own talent, or a daily buff that it can draw,
// copies each organ found.
int64_t MostOrgansOf(Content& content, const Row& character)
{
    for (const Row& talent : content.Table("CharacterSkill")) {
        const bool held = ListContains(character.Ints("talent_skills"), talent.Id()) ||
                          Drawable(talent, character, EnumCharacterType::Buff);
        if (held && talent.Text("func_name") == "CopySkillNode")
            return 2 * MostOrgans;
    }
    return MostOrgans;
}

// The daily row of that side that moves the immunity furthest up or down for the character, or null when none does.
const Row* Extreme(Content& content, const Row& character, EnumCharacterType side, bool up)
{
    const Row* found = nullptr;
    for (const Row& talent : content.Table("CharacterSkill")) {
        const int64_t perOrgan = TimePerOrgan(talent);
        if (Drawable(talent, character, side) && (up ? perOrgan > 0 : perOrgan < 0) &&
            (!found || (up ? perOrgan > TimePerOrgan(*found) : perOrgan < TimePerOrgan(*found))))
            found = &talent;
    }
    return found;
}

// A character's own talents hold for every run, and a daily run adds one buff and one debuff of the day. A mix is
// reported only when more than one row of it changes the immunity, or when the character holds more organs than
// others; a single row has its own report.
void CheckCharacter(Content& content, const Row& character)
{
    const int64_t mostOrgans = MostOrgansOf(content, character);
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
        if (mix.size() > 1 || (!mix.empty() && mostOrgans != MostOrgans))
            character.Expect(Sane(perOrgan, mostOrgans), "talent_skills",
                             fmt::format("with rows {} of CharacterSkill gives {}", fmt::join(mix, " and "),
                                         Describe(perOrgan, mostOrgans)));
    }
}

} // namespace

void CheckPhaseTimes(Content& content)
{
    for (const Row& talent : content.Table("CharacterSkill")) {
        const int64_t perOrgan = TimePerOrgan(talent);
        if (perOrgan != 0)
            talent.Expect(Sane(perOrgan, MostOrgans), "value",
                          fmt::format("{} gives {}", talent.Int("value"), Describe(perOrgan, MostOrgans)));
    }
    for (const Row& character : content.Table("Character"))
        CheckCharacter(content, character);
}

} // namespace Velmora::Check

#include "check/Checks.h"

#include "base/Files.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace Velmora::Check {
namespace {

using testing::AllOf, testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not,
    testing::StartsWith;

// The two tables that decide the immunity after a touch, with some of their values replaced.
class PhaseTimes : public testing::Test {
protected:
    PhaseTimes() { std::filesystem::create_directory(m_folder / "tables"); }

    std::vector<std::string> Check(const std::vector<std::pair<std::string, std::string>>& values)
    {
        for (const std::string file : {"Character.csv", "CharacterSkill.csv"}) {
            std::string text = ReadTextFile(VELMORA_CONTENT_DIR "/tables/" + file);
            if (file == "CharacterSkill.csv") {
                for (const auto& [row, value] : values) {
                    // The value is the fifth cell.
                    size_t start = text.find('\n' + row + ',') + 1;
                    for (int cell = 0; cell < 4; ++cell)
                        start = text.find(',', start) + 1;
                    text.replace(start, text.find(',', start) - start, value);
                }
            }
            WriteFileAtomic(m_folder / ("tables/" + file), text);
        }
        Content content(m_folder.Path());
        CheckPhaseTimes(content);
        return content.report.Faults();
    }

private:
    Testing::TempFolder m_folder;
};

TEST_F(PhaseTimes, RefuseRowsThatLeaveTheImmunityOutOfBounds)
{
    EXPECT_THAT(Check({}), IsEmpty());

    struct Case {
        std::string row, value;
        bool refused;
    };
    const Case cases[] = {
        // Too long with a few organs, too long in a late run, gone after a few organs.
        {"280", "15000", true},
        {"1012", "8000", true},
        {"2026", "3500", true},
        // Exactly 4 s and 0.3 s with 50 organs, and just beyond. The row alone; a mix has a test of its own.
        {"280", "600", false},
        {"280", "601", true},
        {"2026", "140", false},
        {"2026", "141", true},
    };
    for (const auto& [row, value, refused] : cases) {
        SCOPED_TRACE(row + " at " + value);
        const std::vector<std::string> faults = Check({{row, value}});
        if (refused)
            EXPECT_THAT(faults, Contains(AllOf(StartsWith("tables/CharacterSkill.csv:"),
                                               HasSubstr(fmt::format("row {}, column value: {} gives", row, value)))));
        else
            EXPECT_THAT(faults, Not(Contains(StartsWith("tables/CharacterSkill.csv:"))));
    }
}

TEST_F(PhaseTimes, RefuseACharacterWhoseTalentAndDailyBuffAddUpTooFar)
{
    // Each stays under 4 s with 50 organs, but a daily run of the character who has the one can draw the other.
    const std::vector<std::string> faults = Check({{"280", "450"}, {"1012", "300"}});
    EXPECT_THAT(faults,
                ElementsAre(AllOf(StartsWith("tables/Character.csv:"), HasSubstr("row 13, column talent_skills"),
                                  HasSubstr("rows 280 and 1012"), HasSubstr("4.75 s with 50"))));
}

TEST_F(PhaseTimes, ReachTwiceAsManyOrgansForACharacterWhoCopiesThem)
{
    // Character 17 gets a copy of each organ found, so a daily debuff that is sane with 50 organs must be with 100.
    EXPECT_THAT(Check({{"2026", "70"}}), IsEmpty());
    EXPECT_THAT(Check({{"2026", "71"}}),
                ElementsAre(AllOf(StartsWith("tables/Character.csv:"), HasSubstr("row 17, column talent_skills"),
                                  HasSubstr("rows 2026 of"), HasSubstr("0.29 s with 100"))));
}

} // namespace
} // namespace Velmora::Check

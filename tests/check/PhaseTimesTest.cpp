#include "check/Checks.h"

#include "base/Files.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace Velmora::Check {
namespace {

using testing::AllOf, testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty,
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

    // Too long for a late run, too long at once, gone after a few organs.
    const std::pair<std::string, std::string> values[] = {{"280", "15000"}, {"1012", "8000"}, {"2026", "3500"}};
    for (const auto& [row, value] : values) {
        SCOPED_TRACE(row);
        const std::vector<std::string> faults = Check({{row, value}});
        EXPECT_THAT(faults, Contains(AllOf(StartsWith("tables/CharacterSkill.csv:"),
                                           HasSubstr(fmt::format("row {}, column value: {} gives", row, value)))));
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

} // namespace
} // namespace Velmora::Check

/*
 * Damages content on purpose and checks that the reports name the exact spot. The first test
 * copies the real tables and texts to a temporary folder, spoils single cells with Inflict and
 * looks for each fault by file, line, row and column. The second writes a tiny folder of its own
 * with malformed UTF-8 and expects the full list of faults, no more and no fewer.
 */
#include "check/Checks.h"

#include "app/Boot.h"
#include "base/Files.h"
#include "data/csv/CsvLines.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Velmora::Check {
namespace {

// One cell to spoil. The key is matched against the first cell of a row and the column against the
// header. The fault is a part of the expected message, left empty where the test looks for the
// result in another way.
struct Damage {
    std::string file;
    std::string key;
    std::string column;
    std::string cell;
    std::string fault;
};

// Returns the number of the line.
size_t Inflict(const std::string& folder, const Damage& damage)
{
    const std::string path = folder + "/" + damage.file;
    std::string bytes = ReadTextFile(path);
    const std::vector<CsvLine> lines = ReadCsvLines(bytes);
    for (CsvLine line : lines) {
        if (line.fields.front() != damage.key)
            continue;
        // A row may have fewer cells than the header. Padding it makes the column's index valid.
        line.fields.resize(lines.front().fields.size());
        line.fields.at(IndexOf(lines.front().fields, damage.column)) = damage.cell;
        // Parsed fields have lost their quotes, and a bare comma would split the cell in two when
        // the row is joined again.
        for (std::string& field : line.fields)
            if (field.find(',') != field.npos)
                field = '"' + field + '"';
        // The line's text points into bytes, which gives its offset. Replacing it can invalidate
        // those pointers, so the function saves and returns without looking at another line.
        bytes.replace(line.text.data() - bytes.data(), line.text.size(), fmt::to_string(fmt::join(line.fields, ",")));
        WriteFileAtomic(path, bytes);
        return line.number;
    }
    Fail("{} has no row {}", damage.file, damage.key);
}

TEST(Checks, NameTheFileRowAndColumnOfEachFault)
{
    const Damage damages[] = {
        {"tables/Character.csv", "1", "purchase", "1&999", "has no row '999'"},
        {"tables/Character.csv", "3", "unlock_by", "2", "whose rewards unlock this row"},
        {"tables/Actor.csv", "2001", "funcs", "Nonsense", "there is no class Nonsense"},
        {"tables/Actor.csv", "2002", "prefab", "nobody", "there is no asset"},
        {"tables/Level.csv", "101", "formations", "nowhere&0&1000&500", "is no formation"},
        {"tables/SkillNode.csv", "21", "damage_efficiency", "0~90", "must be above 0"},
        {"tables/BackInterface.csv", "6", "back", "2&4", "does nothing under"},
        {"text/ge/CharacterSkill.csv", "1", "desc", "Schaden +[wert]%", "placeholders differ"},
        {"text/es/Character.csv", "1", "desc", "<term>Nada</term>", "the glossary has no term Nada"},
        {"text/jp/Character.csv", "1", "name", "\U000F0000", "no font has U+F0000"},
    };
    // The damage goes into a copy, so the real content stays as it is.
    const Testing::TempFolder folder;
    for (const std::string part : {"/tables", "/text"})
        std::filesystem::copy(VELMORA_CONTENT_DIR + part, folder.Path() + part,
                              std::filesystem::copy_options::recursive);
    // Runs parallel to the damages: entry i is the line number of damage i.
    std::vector<size_t> lines;
    for (const Damage& damage : damages)
        lines.push_back(Inflict(folder.Path(), damage));
    // This damage and the next are kept out of the list because the test looks for them by message
    // alone, without line, row and column.
    Inflict(folder.Path(), {"text/ru/Character.csv", "2", "desc", "", ""});
    Inflict(folder.Path(), {"tables/WeightOrgan.csv", "18", "weight", "0", ""});

    OpenContent();
    const std::vector<std::string> faults = CheckEverything(folder.Path());

    using testing::AllOf, testing::Contains, testing::HasSubstr, testing::StartsWith;
    for (size_t i = 0; const Damage& damage : damages) {
        const std::string place =
            fmt::format("{}:{}: row {}, column {}:", damage.file, lines[i++], damage.key, damage.column);
        // Contains allows for further faults, since one spoilt cell may upset several checks.
        EXPECT_THAT(faults, Contains(AllOf(StartsWith(place), HasSubstr(damage.fault))));
    }
    EXPECT_THAT(faults, Contains(HasSubstr("ru/Character.csv")));
    EXPECT_THAT(faults, Contains(HasSubstr("no row that play reaches has Supplies in column link_type")));
}

TEST(Checks, NameTheLineOfEachTextThatIsNotUtf8)
{
    const std::pair<const char*, const char*> malformed[] = {
        {"\xE2\x82", "E2 82"},               // truncated
        {"\xC0\xAF", "C0 AF"},               // overlong
        {"\x80", "80"},                      // a lone continuation byte
        {"\xED\xA0\x80", "ED A0 80"},        // a surrogate
        {"\xF4\x90\x80\x80", "F4 90 80 80"}, // beyond U+10FFFF
    };
    const Testing::TempFolder folder;
    // The ö takes two bytes, so positions counted in characters would come out one too low. With a
    // one-digit key, nine bytes precede the malformed ones, hence byte 10 below.
    std::string texts = "id,name\r\n1,Schön\r\n";
    for (int key = 2; const auto& [bytes, shown] : malformed)
        texts += fmt::format("{},Schön {}!\r\n", key++, bytes);
    WriteFileAtomic(folder / "text/ge/Term.csv", texts);
    WriteFileAtomic(folder / "text/en/Term.csv", "id,name\n1,Fine\n");
    WriteFileAtomic(folder / "tables/Term.csv", "tid,note\n1,\xFF");
    WriteFileAtomic(folder / "templates/ui/Title.yaml", "label: \"\xFE\"\n");
    // These bytes are not UTF-8 either, but a picture is no text and must not be reported.
    WriteFileAtomic(folder / "art/picture.png", "\x89PNG\xFF");

    Content content(folder.Path());
    CheckEncoding(content);

    std::vector<std::string> expected = {"tables/Term.csv:2: byte 3 is not UTF-8 (FF)",
                                         "templates/ui/Title.yaml:1: byte 9 is not UTF-8 (FE)"};
    for (int line = 3; const auto& [bytes, shown] : malformed)
        expected.push_back(fmt::format("text/ge/Term.csv:{}: byte 10 is not UTF-8 ({})", line++, shown));
    EXPECT_THAT(content.report.Faults(), testing::ElementsAreArray(expected));
}

} // namespace
} // namespace Velmora::Check

/*
 * Pins down the table format from single lines up to whole files. Lines are split into fields,
 * fields are converted by the type of the member that Sample binds to the column, and rows are
 * collected under the key in the first column or one that a function picks. Tests on strings need
 * no assets; those on CsvFiles write a file and call Open before reading it. Bad cells fall into
 * two groups, those that fail the load and those that become a default with a remark to
 * CsvHelper::OnRemark.
 */
#include "base/ScopeExit.h"
#include "data/AssetFolder.h"
#include "data/ClientCfg.h"
#include "data/csv/CsvColumns.h"
#include "data/csv/CsvExport.h"
#include "data/csv/CsvHelper.h"
#include "data/csv/CsvTable.h"
#include "data/text/Pattern.h"
#include "progress/ItemType.h"
#include "support/ExpectedErrors.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

using Texts = std::vector<std::string>;

// A row with a member of each kind that the tests convert. The defaults of count and text differ
// from what an empty cell gives, so a column that is missing can be told from one that is blank. A
// file with a column named Text is refused, since Bind declares it read-only.
class Sample final : public CsvBase {
public:
    void Bind(CsvColumns& columns) override
    {
        columns.Add("id", id);
        columns.Add("count", count);
        columns.Add("text", text);
        columns.Add("scale", scale);
        columns.Add("flag", flag);
        columns.Add("list", list);
        columns.Add("kind", kind);
        columns.ReadOnly({"Text"});
    }
    bool DataCheck() const override { return count >= 0; }

    int32_t id = 0;
    int32_t count = 9;
    std::string text = "unset";
    float scale = 0;
    bool flag = false;
    std::vector<int32_t> list;
    ItemType kind = ItemType::Potion;
};

// Parses one row under the key 1 and returns a copy, as the table is gone once the statement ends.
Sample Bound(std::string_view header, std::string_view cells)
{
    return CsvHelper::ParseStringCsv<Sample>(fmt::format("id,{}\n1,{}", header, cells))->At("1");
}

TEST(CsvSplitter, IsNotStandardCsv)
{
    // Blanks around a field stay, and a comma at the end opens one more empty field. Doubled
    // quotes are not folded into one, a closing quote ends the field even without a comma, and an
    // unclosed quote is plain text.
    const std::pair<std::string, Texts> cases[] = {
        {"a, b ,,c", {"a", " b ", "", "c"}}, {",a,", {"", "a", ""}},      {R"("a, b",c)", {"a, b", "c"}},
        {R"("a""b")", {R"(a""b)"}},          {R"("",a)", {R"("")", "a"}}, {R"("a"b,c)", {"a", "b", "c"}},
        {R"("a,b)", {R"("a)", "b"}},
    };
    for (const auto& [line, fields] : cases)
        EXPECT_EQ(SplitCsvLine(line), fields) << line;
}

// The splitter is written by hand for speed; this expression is the definition of the format.
TEST(CsvSplitter, AgreesWithItsExpressionOnEveryShortLine)
{
    const Pattern field(R"re((?:(?=,)|"(?:[^"]|"")+"|[^,]+),?)re");
    const Pattern quoted(R"re(^"(?:[^"]|"")+"$)re");
    Texts lines = {""};
    // Each line is extended by each of the three characters, so lengths grow in order and the loop
    // ends at the first line of 8. That makes 9841 lines, the empty one included.
    for (size_t i = 0; lines[i].size() < 8; ++i) {
        for (char next : {'a', ',', '"'})
            lines.push_back(lines[i] + next);
    }
    for (const std::string& line : lines) {
        Texts expected = field.Matches(line);
        for (std::string& text : expected) {
            if (text.ends_with(','))
                text.pop_back();
            if (!quoted.Matches(text).empty())
                text = text.substr(1, text.size() - 2);
        }
        // The expression cannot match the nothing after a final comma, so that empty field is
        // added by hand: "a," gives "a" and "".
        if (line.ends_with(','))
            expected.emplace_back();
        ASSERT_EQ(SplitCsvLine(line), expected) << line;
    }
}

TEST(CsvReader, SkipsMarksCommentsAndEmptyLinesAndKeepsTheOrder)
{
    // The mark at the start is passed over, a lone \r ends a line, and blanks around a header are
    // trimmed, the wide U+3000 among them. A quoted #a is still a comment, but a blank before the
    // # makes it a key.
    const auto table = CsvHelper::ParseStringCsv<Sample>(
        "\xEF\xBB\xBF# note\r\n\r\nid,\u3000text ,unknown\rb,one\\ntwo,x\n\"#a\",x\n #,blank\r\na");
    EXPECT_THAT(table->Keys(), ElementsAre("b", " #", "a"));
    EXPECT_EQ(table->At("b").text, "one\ntwo");
    EXPECT_EQ(table->At("a").text, "unset");

    // No header gives no table, whereas a header alone gives an empty one.
    EXPECT_FALSE(CsvHelper::ParseStringCsv<Sample>(""));
    EXPECT_TRUE(CsvHelper::ParseStringCsv<Sample>("id")->Empty());
    EXPECT_FALSE(CsvHelper::ParseStringCsv<Sample>("id,text\n,x")->Find(""));
    const auto byText = [](const Sample& row) { return row.text; };
    EXPECT_TRUE(CsvHelper::ParseStringCsv<Sample>("id,text\n1,x", byText)->Contains("x"));
}

TEST(CsvBinder, ConvertsCellsByTheTypeOfTheMember)
{
    // A number counts as a whole or not at all: trailing letters, a fraction or an overflow give
    // 0, not the part that could be read and not the default 9.
    const std::pair<const char*, int32_t> integers[] = {{" +7 ", 7},  {"-2147483648", INT32_MIN}, {"", 0},   {"1.5", 0},
                                                        {"12abc", 0}, {"2147483648", 0},          {"+-1", 0}};
    for (const auto& [cell, value] : integers)
        EXPECT_EQ(Bound("count", cell).count, value) << cell;

    const std::pair<const char*, float> floats[] = {
        {" +2.5", 2.5f}, {"-.5e1", -5}, {"\"1,200.5\"", 1200.5f}, {"nan", 0}, {"1.5x", 0}};
    for (const auto& [cell, value] : floats)
        EXPECT_EQ(Bound("scale", cell).scale, value) << cell;

    // Whatever is not empty, 0, false in any case or 否 is true, and so even "no" is.
    for (const char* cell : {"True", "1", "是", "no"})
        EXPECT_TRUE(Bound("flag", cell).flag) << cell;
    for (const char* cell : {" FALSE ", "0", "否", ""})
        EXPECT_FALSE(Bound("flag", cell).flag) << cell;

    // An empty cell leaves the default Potion, which is 1. Names are looked up, while a bare
    // number is taken as it stands.
    const std::pair<const char*, int32_t> kinds[] = {
        {"", 1}, {"Skill", 0}, {"NULL", -1}, {"42", 42}, {"\"Potion, Skill\"", 1}};
    for (const auto& [cell, value] : kinds)
        EXPECT_EQ(static_cast<int32_t>(Bound("kind", cell).kind), value) << cell;

    EXPECT_THAT(Bound("list", "3&-7& 12").list, ElementsAre(3, -7, 12));
}

TEST(CsvBinder, CollectsExtraValuesAndRanges)
{
    const Sample row = Bound("any,any,any,any,rangeany,rangeany", "Damage_50,Speed_#10,a_b_3,,z_9~2,a_4");
    // A # before the number or a second underscore makes the cell pass without an entry, as an
    // empty cell does. Ranges are put in order, so 9~2 has min 2 and max 9.
    EXPECT_THAT(row.any.DataDic.Keys(), ElementsAre("Damage"));
    EXPECT_EQ(row.GetInt("Damage"), 50);
    EXPECT_THAT(row.any.RangeDataDic.Keys(), ElementsAre("z", "a"));
    EXPECT_EQ(row.any.RangeDataDic.At("z").min, 2);
    EXPECT_EQ(row.any.RangeDataDic.At("z").max, 9);

    Testing::ExpectedErrors missing("can not find value with key Speed");
    EXPECT_EQ(row.GetInt("Speed"), INT32_MIN);
}

using CsvFiles = AssetFolder;

TEST_F(CsvFiles, FailNamingTheFileAndThePlace)
{
    const std::pair<const char*, const char*> cases[] = {
        {"id,count\n1,2,3", "line 2"},
        {"id\n7\n# note\n07", "line 4"},
        {"id\n1.5", "line 2"},
        {"id,kind\n1,skill", "line 2, column kind"},
        {"id,list\n1,1&", "column list"},
        {"id,any\n1,Speed_x", "column any"},
        {"id,any,any\n1,a_1,a_2", "column any"},
        {"id,Text\n1,", "column Text"},
        {"", "empty"},
    };
    const auto read = [] { CsvHelper::ReadIntCsv<Sample>("Sample.csv"); };
    Open();
    // The folder has no Sample.csv yet, so this is the failure of a missing file.
    EXPECT_THAT(read, FailsWith("解析csv配置表Sample.csv出错，"));
    for (const auto& [csv, place] : cases) {
        PutTable("Sample.csv", csv);
        Open();
        EXPECT_THAT(read, testing::AllOf(FailsWith("解析csv配置表Sample.csv出错，"), FailsWith(place))) << csv;
    }
}

TEST_F(CsvFiles, TellACheckWhatLoadingPassesOver)
{
    PutTable("Sample.csv", "id,cuont,scale,any\n1,2,,\n2,2,1.x,a_b_3");
    Open();
    Texts heard;
    CsvHelper::OnRemark = [&](std::string_view file, const CsvRemark& remark) {
        heard.push_back(fmt::format("{}:{} {}", file, remark.line, remark.column));
    };
    // The handler writes to the local heard, so it must be taken out before that goes.
    const ScopeExit stopListening([] { CsvHelper::OnRemark = nullptr; });
    CsvHelper::ReadIntCsv<Sample>("Sample.csv");
    EXPECT_THAT(heard, ElementsAre("Sample.csv:1 cuont", "Sample.csv:3 scale", "Sample.csv:3 any"));
}

TEST_F(CsvFiles, ReloadIntoTheRowsThatExist)
{
    PutTable("Sample.csv", "id,count,any\n1,5,a_1");
    Open();
    CsvTable<int32_t, Sample> table;
    table.Load(CsvHelper::ReadIntCsv<Sample>("Sample.csv"));
    const Sample* row = table.Get(1);
    EXPECT_TRUE(table.DataCheck());

    PutTable("Sample.csv", "id,count,any\n2,6\n1,-7,a_2");
    Open();
    Testing::ExpectedErrors unknownRow("reload error: 2 not existed in provide dictionary. content 2,6");
    // Reloading writes into the rows that exist, so the pointer taken before stays good. The old
    // value of a gives way to 2 without counting as a repeated name, and row 2 is logged but not
    // added.
    CsvHelper::ReloadIntCsv(table.Dic, "Sample.csv");
    EXPECT_EQ(row->GetInt("a"), 2);
    EXPECT_FALSE(table.DataCheck());

    Testing::ExpectedErrors unknownFile("重载csv配置表Other.csv出错");
    // A file that cannot be found is logged here, where ReadIntCsv would throw.
    CsvHelper::ReloadIntCsv(table.Dic, "Other.csv");
}

TEST_F(CsvFiles, AreWrittenBackWithoutATailOfOldRows)
{
    const std::string header = "id,scale,flag,list,kind\n";
    PutTable("Sample.csv", header + "1,2.50,true,1&2,NULL\n2,100000,0,1&2&3&4&5,Skill");
    Open();
    auto table = CsvHelper::ReadIntCsv<Sample>("Sample.csv");
    table.Remove(2);
    // Values come out in one plain form: 2.50 as 2.5, true as 1 and NULL as -1. Columns follow the
    // header that the file already has.
    const std::string line = "1,2.5,1,1&2,-1\n";
    CsvHelper::WriteCSVToExistFile("Sample", table);
    // The old file was longer than the new text, so a write that did not cut it would leave the
    // end of row 2 behind.
    EXPECT_EQ(ReadTextFile(folder / "Configs/Sample.csv"), header + line);
    CsvHelper::WriteCSVToExistFile("Sample", table, ',', '&', false);
    EXPECT_EQ(ReadTextFile(folder / "Configs/Sample.csv"), header + line + line);
    EXPECT_THAT([&] { CsvHelper::WriteCSVToExistFile("Other", table); }, FailsWith("can not find file"));

    for (bool newFile : {true, true, false})
        CsvHelper::WriteCSV(folder / "new.csv", {"id", "list"}, {table.Find(1)}, newFile);
    // The second true starts the file afresh and the false appends without a header, which leaves
    // two rows out of three writes. This header ends in a comma, the rows do not.
    EXPECT_EQ(ReadTextFile(folder / "new.csv"), "id,list,\n1,1&2\n1,1&2\n");
}

TEST(ClientCfg, GroupsOptionsWithTheirValues)
{
    const Texts arguments = {"game", "-fps", "60", "-x", "-y", "a", "b"};
    // The program's name is dropped, and the words up to the next dash are joined to the option
    // before them.
    EXPECT_THAT(ClientCfg::GroupArguments(arguments), ElementsAre("-fps 60", "-x", "-y a b"));
}

} // namespace
} // namespace Velmora

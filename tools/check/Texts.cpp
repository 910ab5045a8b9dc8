/*
 * Checks the text tables in three directions: against the data tables that use their keys, against
 * the placeholders and rows that code relies on, and each language against English. CheckEnglish
 * settles which keys, cells and placeholder names are right, and CheckLanguage then only compares
 * with the English row. Glossary terms and glyphs are checked per language, since the glossary and
 * the font depend on it. Faults go to the report of the Content that is passed through.
 */
#include "check/Checks.h"

#include "data/assets/AssetKeys.h"
#include "data/csv/CsvCells.h"
#include "data/rows/MetaRows.h"
#include "data/text/LanguageCodes.h"
#include "data/text/Pattern.h"
#include "data/text/TextSources.h"
#include "engine/render/text/Font.h"
#include "engine/ui/text/Paragraph.h"

namespace Velmora::Check {

namespace {

// A file of texts, the column of the data table that holds its keys, and the placeholders that the game fills in it.
struct TextTable {
    // Names the text file, while dataTable may be named differently, as SkillNodeInfo takes its
    // keys from SkillNode. An empty dataTable, as for Misc, means that no data row refers to the
    // texts, so the key check is skipped.
    std::string_view name;
    std::string_view dataTable;
    std::string_view keyColumn;
    std::string_view placeholders = {}; // separated by blanks
};

// A placeholder that the game learns to fill must be added to its row here, or CheckEnglish
// reports the texts that use it. A new text file needs a row to be checked at all.
constexpr TextTable TextTables[] = {
    {"Achievement", "Achievement", "id", "value"},
    {"AchievementReward", "AchievementReward", "id"},
    {"Actor", "Actor", "tid"},
    {"BattlePurchase", "BattlePurchase", "type",
     "sum1 value1 brain criticaldamage purchasedbasedamage purchasedmocespeed"},
    {"Character", "Character", "id"},
    {"CharacterSkill", "CharacterSkill", "basicid", "value"},
    {"Difficulty", "Difficulty", "tid"},
    {"Entry", "Entry", "tid"},
    {"Experiment", "Experiment", "id"},
    {"LootInfo", "LootInfo", "tid"},
    {"Misc", {}, {}},
    {"Potion", "Potion", "tid", "v0 v1 v2 v3 v4"},
    {"SKillNodeTypeInfo", "SkillOrganInfo", "id"},
    {"SkillNodeInfo", "SkillNode", "basic_id"},
    {"SkillNodeProperty", "SkillNodeProperty", "id"},
    {"Tag", "Tag", "tid"},
    {"Talent", "Talent", "id", "sum1 value1"},
    {"Term", "Term", "tid"},
    {"Tutorial", "Tutorial", "id"},
    {"TutorialContent", "TutorialContent", "id"},
};

// clang-format off
constexpr std::string_view KeysThatCodeNames[] = {
    "适龄提示文字", "覆盖存档提示", "获取每日挑战数据提示", "连接失败提示", "解锁条件提示", "人物未解锁提示", "难度未解锁提示",
    "存在大脑瘫痪提示", "血量不足以抵扣的入场提示", "满级提示", "细胞不足提示", "已达到最大数量提示", "放弃游戏提示",
    "返回主界面提示", "语言名", "全屏提示", "垂直同步提示", "正在上传分数提示", "上传成功提示", "上传失败重试提示",
    "没有器官可保留提示", "没有玩家排名提示", "娱乐模式禁用限制提示", "不刷新", "科技点不足提示", "无法查看战利品提示",
    "没有药剂提示", "器官不兼容提示", "父子级关系冲突提示", "超出节点数量限制提示", "递增",
};
// clang-format on

// Toasts that are the same in every language.
constexpr std::string_view LiteralToasts =
    "平台成就系统初始化失败，请稍后重试 请先同意用户协议和隐私政策 没有拥有器官 角色限制无法刷新";

// "[value:100]" and "{0}", sorted, since languages put them in different orders.
std::vector<std::string> PlaceholdersOf(const std::string& text)
{
    // Matches a word in brackets with an optional value after a colon, such as "[brain]" or
    // "[value:100]", and a number in braces with an optional format, such as "{0}" or "{0:F1}".
    static const Pattern Placeholder(R"(\[\w+(?::\w*)?\]|\{\d+[^}]*\})");
    std::vector<std::string> found = Placeholder.Matches(text);
    std::sort(found.begin(), found.end());
    // std::unique drops only neighbouring duplicates, so the sort must come first. A language may
    // therefore repeat a placeholder that English uses once and still compare equal.
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

// The font that the game picks for a language.
std::string FontOf(std::string_view language)
{
    return language == "jp" ? "fonts/japanese" : language == "zht" ? "fonts/traditional" : "fonts/simplified";
}

void CheckGlyphs(Content& content, std::string_view text, std::string_view language, const std::string& place)
{
    // When the asset is missing or is no font, the pointer is null and the loop below reports
    // nothing per character.
    const auto* font = dynamic_cast<Font*>(content.Need(FontOf(language), "fonts"));
    for (const StyledChar& styled : ParseMarkup(text, true))
        if (font && !IsBlank(styled.code) && !font->HasGlyph(styled.code))
            content.report.Add(place, fmt::format("no font has U+{:04X}", static_cast<uint32_t>(styled.code)));
}

void CheckTerms(Content& content, const Row& row, const std::string& column, std::string_view language)
{
    // The lookbehinds keep the tag out of the match. Both "<term>Brain</term>" and
    // "<term=Brain>it</term>" yield "Brain": the first form shows the term itself, the second
    // names it in the tag and shows other words.
    static const Pattern Term(R"((?<=<term>)[^<]*|(?<=<term=)[^>]*)");
    static const Pattern Closing("</term>");
    const std::vector<std::string> terms = Term.Matches(row.Text(column));
    // Each opening tag gives one match, so the number of terms must equal the number of closing
    // tags.
    row.Expect(terms.size() == Closing.Matches(row.Text(column)).size(), column, "its term tags do not pair up");
    for (const std::string& term : terms) {
        // The term is looked up in the glossary of the same language, by its name and not by its
        // key, and letter case does not matter.
        const auto named = [&](const Row& entry) { return Pattern::EqualIgnoringCase(entry.Text("name"), term); };
        row.Expect(content.Texts("Term", language).Any(named), column,
                   fmt::format("the glossary has no term {}", term));
    }
}

void CheckEnglish(Content& content, const TextTable& table)
{
    const Sheet& english = content.Texts(table.name);
    // Goes from data to text: each data row must find its key among the English texts. Text rows
    // that no data row uses are not reported.
    if (!table.dataTable.empty())
        for (const Row& row : content.Table(table.dataTable))
            row.Expect(english.Find(row.Text(table.keyColumn)), table.keyColumn, "has no row in " + english.File());

    const std::vector<std::string_view> known = CsvCells::Split(table.placeholders, ' ');
    for (const Row& row : english) {
        // Column 0 holds the key, so column 1 is the first text, and the only one that may not be
        // empty. A file with nothing but keys makes at() throw.
        const std::string& main = english.Columns().at(1);
        row.Expect(row.Has(main), main, "is empty");
        for (const std::string& column : english.Columns())
            for (const std::string& placeholder : PlaceholdersOf(row.Text(column)))
                if (placeholder.starts_with('['))
                    row.Expect(ListContains(known, placeholder.substr(1, placeholder.find_first_of(":]") - 1)), column,
                               fmt::format("the game does not fill {}", placeholder));
    }
}

// Gaps are left to JoinTextSources.
void CheckLanguage(Content& content, const TextTable& table, std::string_view language)
{
    const Sheet& texts = content.Texts(table.name, language);
    for (const Row& row : texts) {
        const Row* english = content.Texts(table.name).Find(row.Key());
        // The key column is skipped, as it is no text. Rows that English lacks and cells that are
        // still empty are passed over, so an unfinished translation yields no faults here.
        for (const std::string& column : std::span(texts.Columns()).subspan(1)) {
            if (!english || !row.Has(column))
                continue;
            row.Expect(PlaceholdersOf(row.Text(column)) == PlaceholdersOf(english->Text(column)), column,
                       "its placeholders differ from the English ones");
            CheckTerms(content, row, column, language);
            CheckGlyphs(content, row.Text(column), language, row.Place(column));
        }
    }
}

void CheckTutorialPictures(Content& content, std::string_view language)
{
    // A page of type Image needs a sprite under the name that this language gives, so pictures can
    // differ by language. Any other page must repeat the English res unchanged.
    for (const Row& page : content.Texts("TutorialContent", language)) {
        const Row* kind = content.Table("TutorialContent").Find(page.Key());
        if (kind && kind->Is("type", CsvTutorialContent::Type::Image))
            content.Need(AssetKeys::GetSpriteInAtlasPath("ui_tutorial", page.Text("res")), page.Place("res"));
        else if (const Row* english = content.Texts("TutorialContent").Find(page.Key()))
            page.Expect(page.Text("res") == english->Text("res"), "res", "names an animation, and is not translated");
    }
}

} // namespace

void CheckTexts(Content& content)
{
    for (const TextTable& table : TextTables) {
        CheckEnglish(content, table);
        for (const std::string& remark :
             JoinTextSources(content.Folder() + "/text", fmt::format("{}.csv", table.name)).remarks)
            content.report.Add("text", remark);
        // Asking a row for a column that its file lacks throws, so each language runs in an
        // Attempt of its own.
        for (const std::string_view language : LanguageCodes)
            content.report.Attempt("text", [&] { CheckLanguage(content, table, language); });
    }
    for (const std::string_view language : LanguageCodes) {
        content.report.Attempt("text", [&] { CheckTutorialPictures(content, language); });
        // The toasts belong to no table, so they are tested once with the font of each language,
        // and the font stands in as the place of the fault.
        CheckGlyphs(content, LiteralToasts, language, FontOf(language));
    }
    const Sheet& interface = content.Texts("Misc");
    for (const std::string_view key : KeysThatCodeNames)
        interface.Expect(interface.Find(key), fmt::format("the game asks for row {}", key));
}

} // namespace Velmora::Check

/*
 * Checks the way of a text from its language files to the screen: joining the sources, choosing
 * the column of the current language, filling in numbers, and marking terms for the glossary.
 * Tests on Texts write the table and its partner under Localize, call Load, and pick a language
 * with Speak. The language and the terms are process-wide, and the fixture restores them.
 */
#include "base/ScopeExit.h"
#include "data/Tables.h"
#include "data/rows/ActorRows.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/LootRows.h"
#include "data/rows/MetaRows.h"
#include "data/text/Localize.h"
#include "data/text/StringFormat.h"
#include "data/text/TermExtract.h"
#include "data/text/TextSources.h"
#include "progress/achievements/AchievementManager.h"
#include "support/ExpectedErrors.h"

namespace Velmora {
namespace {

using testing::Contains, testing::ElementsAre, testing::HasSubstr;

using Texts = Tables;

TEST(StringFormat, FillsTheFirstPlaceholderOfAKey)
{
    // The number after the colon divides the value: with f the fraction is kept, without it the
    // result is cut towards zero, so -250 by 100 gives -2. Copies of the first placeholder are
    // filled along with it, but one of another form stays. A divisor that is no number erases the
    // placeholder, and an empty one leaves it alone.
    const std::tuple<const char*, int32_t, const char*> cases[] = {
        {"[value] and [value]", 7, "7 and 7"},
        {"[value:100f]%", 250, "2.5%"},
        {"[value:100.]", 200, "2"},
        {"[value:10000f]", 1234, "0.1234"},
        {"[value:100]", -250, "-2"},
        {"[value:1000i]", 2999, "2"},
        {"[value:abc]!", 7, "!"},
        {"[value:] [value]", 7, "[value:] 7"},
        {"[value:100] [value:1000] [value:100]", 2000, "20 [value:1000] 20"},
        {"[value1:100]", 300, "3"},
        {"[value1] a: [value]", 7, "[value1] a: 7"},
        {"[value", 7, "[value"},
    };
    for (const auto& [text, value, filled] : cases)
        EXPECT_EQ(StringFormat::Format(text, "value", value), filled) << text;
}

TEST_F(Texts, ComeInTheCurrentLanguageWithNoFallback)
{
    PutTable("Actor.csv", "tid\n1\n2");
    PutTable("Localize/Actor.csv", "id,name_en,name_jp,desc_en\n1,Old,古,x\n1,Slime,スライム");
    PutTable("Localize/Misc.csv", "name,content_en,content_uk\nok,OK,Гаразд");
    Load();
    const CsvActor& actor = *tables->GetCsvActor(1);

    Speak(GameLanguage::English);
    // The later of two rows with one id replaces the earlier as a whole, which is why desc is
    // empty and not the x of the first row.
    EXPECT_EQ(actor.name(), "Slime");
    EXPECT_EQ(actor.desc(), "");
    EXPECT_EQ(Localize("ok"), "OK");
    EXPECT_EQ(Localize("no"), "no missing localize");
    // An actor without any text row throws, while a language without a column, as below, is logged
    // and gives an empty text.
    EXPECT_THROW(tables->GetCsvActor(2)->name(), Error);

    Speak(GameLanguage::Japanese);
    EXPECT_EQ(actor.name(), "スライム");
    Speak(GameLanguage::Ukrainian);
    EXPECT_EQ(Localize("ok"), "Гаразд");
    Testing::ExpectedErrors missing("cannot find content name in Actor.csv id:1");
    EXPECT_EQ(actor.name(), "");
}

TEST_F(Texts, ThatCannotBeReadFailNamingTheFile)
{
    // The comma before ice is not quoted, so the row has three cells under two headers.
    PutTable("Localize/Tag.csv", "id,name_en\n1,fire, ice");
    Testing::ExpectedErrors logged("Localize/Tag.csv");
    EXPECT_THAT([&] { Load(); }, FailsWith("Localize/Tag.csv: line 2"));
}

TEST_F(Texts, OfRowsGetTheirNumbers)
{
    PutTable("PotionModifier.csv", "tid,exscale\n1,100\n2,0");
    PutTable("Potion.csv", "tid,modifier1,value1,modifier3,value3\n1,1,250,2,40");
    PutTable("Localize/Potion.csv", "id,desc_en,desc_es\n1,[v0] and [v1],[v0] y [v1]");
    PutTable("Talent.csv", "id,value\n1,10&25");
    PutTable("Localize/Talent.csv", "id,desc_en\n1,[sum1] [value1]");
    PutTable("BattlePurchase.csv", "tid,type,value\n50,7,150");
    PutTable("Localize/BattlePurchase.csv", "id,desc_en\n7,[sum1:100f] [value1]");
    Load();

    Speak(GameLanguage::Spanish);
    // The numbers are counted without gaps, so modifier3 fills [v1]. The first is 250 over a scale
    // of 100, cut to 2; a scale of 0 leaves 40 as it is.
    EXPECT_EQ(tables->GetCsvPotion(1)->DescString(), "2 y 40");
    Speak(GameLanguage::English);
    EXPECT_EQ(tables->GetCsvPotion(1)->DescString(), "2 and 40");
    // Here [sum1] is the value at the given level, 0 at level 0 and 25 at level 2, while [value1]
    // stays 10. Level 3 has no value and throws.
    EXPECT_EQ(tables->GetCsvTalent(1)->Desc(0), "0 10");
    EXPECT_EQ(tables->GetCsvTalent(1)->Desc(2), "25 10");
    EXPECT_THROW(tables->GetCsvTalent(1)->Desc(3), Error);
    // The text is found by the type, 7, and not by the tid, 50. Three purchases of 150 make 450,
    // shown over 100 as 4.5.
    EXPECT_EQ(tables->GetCsvBattlePurchase(50)->Desc(3), "4.5 150");
}

TEST_F(Texts, OfAnAchievementWithoutAClassCountZero)
{
    PutTable("Achievement.csv", "id,script\n1,Unknown");
    PutTable("Localize/Achievement.csv", "id,desc_en\n1,[value] of 10");
    Load();
    Speak(GameLanguage::English);
    const Ref<AchievementManager> achievements = Make<AchievementManager>();
    // Unknown names no class of achievement, so there is no progress to show and the text gets 0.
    achievements->Init();
    EXPECT_EQ(tables->GetCsvAchievement(1)->desc(), "0 of 10");
}

TEST_F(Texts, ShowTermsInBoldAndExplainThem)
{
    PutTable("Term.csv", "tid\n1\n2");
    PutTable("Localize/Term.csv", "id,name_ru,desc_ru\n1,Яд,жжёт\n2,Лёд (1),холодит");
    Load();
    Speak(GameLanguage::Russian);

    // Plain tags are collected before those that name their term.
    std::string glossary;
    // Terms are matched without regard to case, in Cyrillic too. The text keeps its own spelling,
    // while the glossary takes the name from the table.
    EXPECT_EQ(TermExtract::ExtractAndCombineTermDesc("<term=яд>ядом</term>, <term>ЛЁД (1)</term>", glossary),
              "<b>ядом</b>, <b>ЛЁД (1)</b>");
    EXPECT_EQ(glossary, "<b>Лёд (1)</b>:холодит\n<b>Яд</b>:жжёт");

    Testing::ExpectedErrors unknown("in CsvTerm");
    // The name must match in full, and Лёд lacks the (1). The opening tag of an unknown term stays
    // as written, though its closing tag still becomes </b>. The empty tag counts as a second
    // unknown.
    EXPECT_EQ(TermExtract::ExtractTerm("<term=Лёд>x</term><term></term>"), "<term=Лёд>x</b><b></b>");
    EXPECT_EQ(unknown.Count(), 2);

    // An empty tag does not swallow the tag after it.
    TermExtract::TermSet found;
    TermExtract::ExtractTerm("<term></term> <term>яд</term>", found);
    EXPECT_THAT(found.Keys(), ElementsAre(1));
    EXPECT_EQ(unknown.Count(), 3);
}

TEST_F(Texts, WithMalformedUtf8KeepTheirTermsAndWarnOnce)
{
    PutTable("Term.csv", "tid\n1\n2\n3");
    PutTable("Localize/Term.csv", "id,name_en,desc_en\n1,Sh\x80ock,zaps\n2,Burn,hurts\n3,Frost,slows");
    Load();
    Speak(GameLanguage::English);
    std::vector<std::string> warnings;
    const int listener = Log::AddListener([&](const LogEntry& entry) {
        if (entry.level == LogLevel::Warning)
            warnings.push_back(entry.message);
    });
    // The listener fills the local warnings, so it has to go before they do.
    const ScopeExit stopListening([&] { Log::RemoveListener(listener); });

    // Every look-up walks the malformed name of row 1 before it reaches the others.
    const std::pair<const char*, const char*> malformed[] = {
        {"truncated", "\xE2\x82"},
        {"overlong", "\xC0\xAF"},
        {"lone continuation", "\x80"},
        {"surrogate", "\xED\xA0\x80"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80"},
    };
    for (const auto& [kind, bytes] : malformed) {
        const std::string text = fmt::format("<term>burn</term> {0} <term=Frost>icy{0}</term>", bytes);
        // The second round must give the same result without warning again.
        for (int twice = 0; twice < 2; ++twice) {
            std::string glossary;
            EXPECT_EQ(TermExtract::ExtractAndCombineTermDesc(text, glossary),
                      fmt::format("<b>burn</b> {0} <b>icy{0}</b>", bytes))
                << kind;
            EXPECT_EQ(glossary, "<b>Burn</b>:hurts\n<b>Frost</b>:slows") << kind;
        }
    }
    // One warning for the name of term 1, however often it is walked, and one for each of the five
    // texts, though each is read twice.
    EXPECT_EQ(warnings.size(), 1 + std::size(malformed));
    // Bytes count from 0: S, h, then the bad one.
    EXPECT_THAT(warnings, Contains(HasSubstr("the name of term 1 is not UTF-8 from byte 2 on")));

    // A malformed term matches a malformed name in any case of its ASCII letters, and nothing else.
    TermExtract::TermSet found;
    EXPECT_EQ(TermExtract::ExtractTerm("<term>SH\x80OCK</term>", found), "<b>SH\x80OCK</b>");
    EXPECT_THAT(found.Keys(), ElementsAre(1));
    // The message shows U+FFFD for the bad byte, whereas the returned text keeps the byte itself.
    const Testing::ExpectedErrors unknown("cannot find term Bu\uFFFDrn in CsvTerm");
    EXPECT_EQ(TermExtract::ExtractTerm("<term>Bu\x80rn</term>"), "<b>Bu\x80rn</b>");
}

TEST_F(Texts, AreJoinedFromTheirLanguagesWithEnglishStandingIn)
{
    WriteFileAtomic(folder / "en/Actor.csv", "# note\nid,name,desc\n1,Slime,\"Slow,\\nsticky\"\n2,Bat\n2,Twice\n");
    WriteFileAtomic(folder / "ge/Actor.csv", "id,desc,name\n1,,Schleim\n2,,Fledermaus\n3,,Weg\n");
    const JoinedTexts joined = JoinTextSources(folder.Path(), "Actor.csv");
    std::vector<std::string> remarks = joined.remarks;
    // Drops what is said about the other languages, which have no files here.
    std::erase_if(remarks,
                  [](const std::string& remark) { return !remark.starts_with("ge/") && !remark.starts_with("en/"); });
    // Row 2 has no German desc either, but English has none to miss, so nothing is said about it.
    EXPECT_THAT(remarks, ElementsAre(testing::StartsWith("en/Actor.csv:5: row 2"),
                                     "ge/Actor.csv: row 3 is not in en/Actor.csv", "ge/Actor.csv: row 1 has no desc"));

    PutTable("Actor.csv", "tid\n1\n2");
    // The joined text goes through the ordinary loader, which proves that its quoting and its
    // columns can be read back.
    PutTable("Localize/Actor.csv", joined.csv);
    Load();
    Speak(GameLanguage::Germany);
    EXPECT_EQ(tables->GetCsvActor(1)->name(), "Schleim");
    // The German desc is empty, so the English one stands in, with its comma intact and its \n
    // turned into a line break. Portuguese has no file and takes its name from English as well.
    EXPECT_EQ(tables->GetCsvActor(1)->desc(), "Slow,\nsticky");
    Speak(GameLanguage::Portuguese);
    EXPECT_EQ(tables->GetCsvActor(2)->name(), "Bat");

    // A comma outside quotes, a quote inside a cell and a misspelt header each stop the join.
    for (const char* broken : {"id,name\n1,a, b", "id,name\n1,a \"b\"", "id,nmae\n1,a"}) {
        WriteFileAtomic(folder / "es/Actor.csv", broken);
        EXPECT_THAT([&] { JoinTextSources(folder.Path(), "Actor.csv"); }, FailsWith("es/Actor.csv")) << broken;
    }
}

} // namespace
} // namespace Velmora

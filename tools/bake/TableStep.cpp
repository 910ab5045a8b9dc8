/*
 * Enters the data tables as they are and the localisation tables after joining their languages.
 * The files in text/en decide which localisation tables there are.
 */
#include "bake/TableStep.h"

#include "data/text/TextSources.h"

namespace Bake {

namespace {

void AddTable(Baker& baker, const std::string& output, std::string_view bytes)
{
    baker.Make(output, bytes, [&] { baker.Write(output, bytes); });
    baker.Add({.name = Baker::NameOf(output), .kind = "bytes", .file = output});
}

} // namespace

void BakeTables(Baker& baker)
{
    for (const std::string& source : baker.Sources("tables", ".csv"))
        AddTable(baker, source, baker.Read(source));

    std::string report;
    for (const std::string& source : baker.Sources("text/en", ".csv")) {
        // "text/en/ui.csv" gives "ui.csv", and the joined table is entered as "text/ui.csv".
        const std::string fileName = source.substr(source.rfind('/') + 1);
        const Velmora::JoinedTexts joined = Velmora::JoinTextSources(baker.SourcePath("text"), fileName);
        AddTable(baker, "text/" + fileName, joined.csv);
        for (const std::string& remark : joined.remarks)
            report += remark + '\n';
    }
    // Written even when there are no remarks, so the report speaks for this bake.
    baker.Write("translations.txt", report);
}

} // namespace Bake

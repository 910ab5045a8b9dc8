/*
 * Cuts the bytes of a table file into lines and each line into fields. ReadCsvLines finds the line
 * ends first and passes each line to SplitCsvLine, which asks FindClosingQuote where a quoted
 * field stops and otherwise cuts at the next comma. Fields are copies that can be edited, while
 * the text of a line stays a view of the raw bytes.
 */
#include "data/csv/CsvLines.h"

#include "data/csv/CsvCells.h"

#include <algorithm>

namespace Velmora {

namespace {

// Where the quoted field that opens at `open` closes, or npos when it is not one. A field holds at least one
// character. Without a lone closing quote, the last doubled quote that leaves it some is read as its end.
size_t FindClosingQuote(std::string_view line, size_t open)
{
    size_t fallback = std::string_view::npos;
    // Stepping by 2 jumps over a doubled quote. In "a""b" the quotes at 2 and 3 are a pair, and
    // the one at 5 ends the line and closes the field.
    for (size_t at = open + 1; (at = line.find('"', at)) != std::string_view::npos; at += 2) {
        if (at > open + 1)
            fallback = at;
        if (at + 1 == line.size() || line[at + 1] != '"')
            break;
    }
    return fallback;
}

} // namespace

std::vector<std::string> SplitCsvLine(std::string_view line)
{
    std::vector<std::string> fields;
    fields.reserve(static_cast<size_t>(std::ranges::count(line, ',')) + 1);
    size_t at = 0;
    while (at < line.size()) {
        const size_t close = line[at] == '"' ? FindClosingQuote(line, at) : std::string_view::npos;
        if (close != std::string_view::npos) {
            // For "a,b",c the closing quote is at 4, so the field is a,b and reading goes on at
            // the comma at 5.
            fields.emplace_back(line.substr(at + 1, close - at - 1));
            at = close + 1;
        } else {
            const size_t end = std::min(line.find(',', at), line.size());
            fields.emplace_back(line.substr(at, end - at));
            at = end;
        }
        if (at < line.size() && line[at] == ',')
            ++at;
    }
    // The loop stops at the end of the line, so the empty field after a last comma is added here:
    // "a," gives two fields.
    if (line.ends_with(','))
        fields.emplace_back();
    return fields;
}

std::vector<CsvLine> ReadCsvLines(std::string_view bytes)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(byteOrderMark))
        bytes.remove_prefix(byteOrderMark.size());

    std::vector<CsvLine> lines;
    for (size_t number = 1; !bytes.empty(); ++number) {
        const std::string_view text(bytes.begin(),
                                    std::ranges::find_if(bytes, [](char c) { return c == '\r' || c == '\n'; }));
        bytes.remove_prefix(text.size());
        // CR LF counts as one line end, so that numbers stay right. The minimum covers a last line
        // without an ending, when no bytes are left.
        bytes.remove_prefix(bytes.starts_with("\r\n") ? 2 : std::min<size_t>(1, bytes.size()));

        std::vector<std::string> fields = SplitCsvLine(text);
        // Skipped lines still advance the number, which keeps error messages in step with the
        // file.
        if (fields.empty() || fields.front().starts_with('#'))
            continue;
        for (std::string& field : fields) {
            if (field.find("\\n") != std::string::npos)
                field = CsvCells::ReplaceAll(field, "\\n", "\n");
        }
        lines.push_back({number, text, std::move(fields)});
    }
    return lines;
}

} // namespace Velmora

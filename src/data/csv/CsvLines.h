#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

// One line of a table file that is neither empty nor a comment.
struct CsvLine {
    size_t number = 0; // from 1, counting every line of the file
    std::string_view text;
    std::vector<std::string> fields; // with "\n" turned into a line feed
};

// The fields of one line. This is not standard CSV: quotes let a field hold commas, but a doubled quote stays doubled,
// two quotes alone are a field of two quotes, and what follows a closing quote is a field of its own.
std::vector<std::string> SplitCsvLine(std::string_view line);

// The lines of a file, the header first. They end at CR, LF or both, so no field spans lines; a byte-order mark is
// skipped, as are empty lines and those whose first field starts with "#". The lines point into the bytes.
std::vector<CsvLine> ReadCsvLines(std::string_view bytes);

} // namespace Velmora

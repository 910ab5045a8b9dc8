#pragma once

#include <string>
#include <vector>

namespace Velmora {

// One localisation table as the game loads it, made from its sources.
struct JoinedTexts {
    std::string csv;
    // What is missing or doubtful, each naming file, row and column. The table is usable all the same.
    std::vector<std::string> remarks;
};

// Joins <folder>/<language code>/<fileName> of all languages into one table with a column for each text and language.
// The English file says which rows and texts there are, and stands in wherever a translation lacks one.
//
// Throws, naming file and line, for what cannot be joined: a line longer than its header, a column that English does
// not have, or an ASCII double quote inside a text. The bake uses this too, so it needs nothing but the base layer.
JoinedTexts JoinTextSources(const std::string& folder, const std::string& fileName);

} // namespace Velmora

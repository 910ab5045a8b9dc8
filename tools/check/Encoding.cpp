#include "check/Checks.h"

#include "base/Files.h"
#include "framework/util/Utf8.h"

#include <filesystem>

namespace Velmora::Check {

namespace {

namespace fs = std::filesystem;

// The kinds of file that content is written in as text: tables and texts, and the settings, templates, animations and
// the rest in YAML.
constexpr std::string_view TextExtensions[] = {".csv", ".yaml"};

// The malformed sequence that begins at `at`: its first byte and the continuation bytes after it.
std::string BytesAt(std::string_view line, size_t at)
{
    std::string shown = fmt::format("{:02X}", static_cast<unsigned char>(line[at]));
    for (size_t i = at + 1; i < line.size() && i < at + 4 && (static_cast<unsigned char>(line[i]) & 0xC0) == 0x80; ++i)
        shown += fmt::format(" {:02X}", static_cast<unsigned char>(line[i]));
    return shown;
}

// One fault for each line that is not UTF-8, at its first bad byte.
void CheckFile(Content& content, const std::string& file)
{
    const std::string bytes = ReadTextFile(content.Folder() + "/" + file);
    size_t number = 1;
    for (size_t start = 0; start < bytes.size(); ++number) {
        const size_t end = std::min(bytes.find('\n', start), bytes.size());
        const std::string_view line = std::string_view(bytes).substr(start, end - start);
        if (const size_t invalid = FindInvalidUtf8(line); invalid != std::string_view::npos)
            content.report.Add(fmt::format("{}:{}", file, number),
                               fmt::format("byte {} is not UTF-8 ({})", invalid + 1, BytesAt(line, invalid)));
        start = end + 1;
    }
}

} // namespace

void CheckEncoding(Content& content)
{
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(content.Folder()))
        if (entry.is_regular_file() && ListContains(TextExtensions, entry.path().extension().string()))
            files.push_back(entry.path().lexically_relative(content.Folder()).generic_string());
    std::sort(files.begin(), files.end());
    for (const std::string& file : files)
        CheckFile(content, file);
}

} // namespace Velmora::Check
